// WinHelp: the program's help is a folder of HTML pages shown in a QTextBrowser window.
// The window is a child of the calling window's top-level widget, so it closes with it
// and a second request raises the window already open.
#include "platform/qt/window_bridge.h"
#include "platform/winhelp.h"
#include "platform/winuser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

namespace platform {
namespace {

// WinHelp finds an already open window by this object name, so MakeHelpWindow has to set the same
// one.
constexpr const char* kHelpWindowName = "WinHelpWindow";

// "ZENORAMA.HLP" -> "zenorama": the name of the help book and of its installed folder.
QString HelpBookName(LPCSTR helpFile) {
    // Any directory and only the last suffix are dropped, so "A.B.HLP" gives "a.b"; a null name
    // gives an empty book.
    return QFileInfo(QString::fromLatin1(helpFile ? helpFile : "")).completeBaseName().toLower();
}

// The folder next to the program wins and does not depend on the book's name; only the share
// folder does. An empty result means that neither holds an index.html.
QString FindHelpIndex(const QString& book) {
    const QString appDir = QCoreApplication::applicationDirPath();
    const QStringList folders = {
        appDir + "/help",
        appDir + "/../share/" + book + "/help",
    };
    for (const QString& folder : folders) {
        QFileInfo index(folder + "/index.html");
        if (index.isFile()) {
            // Folds the ".." away, so that "/opt/bin/../share" becomes "/opt/share".
            return QDir::cleanPath(index.absoluteFilePath());
        }
    }
    return {};
}

QWidget* MakeHelpWindow(QWidget* owner) {
    // Qt::Window makes it a window of its own although it has a parent; the parent still deletes
    // it.
    auto* window = new QWidget(owner, Qt::Window);
    window->setObjectName(kHelpWindowName);
    // Closing deletes the window instead of hiding it, so a later request builds a new one with an
    // empty history.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->resize(720, 640);

    auto* browser = new QTextBrowser(window);
    browser->setOpenExternalLinks(true);
    auto* back = new QPushButton(QObject::tr("&Back"), window);
    auto* forward = new QPushButton(QObject::tr("&Forward"), window);
    auto* contents = new QPushButton(QObject::tr("&Contents"), window);
    auto* close = new QPushButton(QObject::tr("C&lose"), window);
    QObject::connect(close, &QPushButton::clicked, window, &QWidget::close);
    // Escape and Ctrl+W close it too, as they close a viewer window on the desktop.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* shortcut = new QShortcut(keys, window);
        QObject::connect(shortcut, &QShortcut::activated, window, &QWidget::close);
    }
    // There is no history yet; from here on the browser's availability signals below switch the
    // two buttons.
    back->setEnabled(false);
    forward->setEnabled(false);
    QObject::connect(back, &QPushButton::clicked, browser, &QTextBrowser::backward);
    QObject::connect(forward, &QPushButton::clicked, browser, &QTextBrowser::forward);
    // Home is the first page the browser was given, which is the index that WinHelp loads.
    QObject::connect(contents, &QPushButton::clicked, browser, &QTextBrowser::home);
    QObject::connect(browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    QObject::connect(browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    // The title follows each page shown. The window is the context object, so the connection ends
    // with it.
    QObject::connect(browser, &QTextBrowser::sourceChanged, window,
                     [window, browser] { window->setWindowTitle(browser->documentTitle()); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addWidget(contents);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(window);
    layout->addLayout(buttons);
    layout->addWidget(browser);
    return window;
}

} // namespace
} // namespace platform

BOOL WinHelp(HWND hwnd, LPCSTR helpFile, UINT command, DWORD /*data*/) {
    using namespace platform;
    // Other commands fail without a message; the index is the only page that can be asked for.
    if (command != HELP_INDEX) {
        return FALSE;
    }
    const QString book = HelpBookName(helpFile);
    const QString index = FindHelpIndex(book);
    if (index.isEmpty()) {
        const std::string text = std::string("Cannot open the help ") + (helpFile ? helpFile : "") +
                                 ": its pages are neither in help/ next to the program nor in "
                                 "share/" +
                                 book.toStdString() + "/help/ of its installation.";
        MessageBox(hwnd, text.c_str(), "Help", MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    QWidget* client = WindowClientWidget(hwnd);
    // The help window hangs on the top-level widget, so calls from different child windows inside
    // it find the same one. Without a client widget it gets no parent.
    QWidget* owner = client ? client->window() : nullptr;
    QWidget* window = owner ? owner->findChild<QWidget*>(kHelpWindowName) : nullptr;
    if (!window) {
        window = MakeHelpWindow(owner);
    }
    auto* browser = window->findChild<QTextBrowser*>();
    // This also runs for a window that was already open, which goes back to the index whatever
    // page it showed.
    browser->setSource(QUrl::fromLocalFile(index));
    window->show();
    // Showing a window that is already visible does not bring it forward, hence the raise and the
    // activation.
    window->raise();
    window->activateWindow();
    return TRUE;
}
