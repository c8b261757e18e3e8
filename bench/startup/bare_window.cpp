// The yardsticks for start-up: the least a Qt 6 widgets program does to show a window,
// and, with --text, the same window with a menu bar and a line of text, which is the
// least a program that shows any text pays (the font set-up). Both paint a white client
// area with one black square, so that the probe sees their first paint the same way it
// sees the galaxy map's planets.
#include <QApplication>
#include <QMenuBar>
#include <QPainter>
#include <QVBoxLayout>
#include <QWidget>

#include <cstring>

namespace {

class BareWindow : public QWidget {
  public:
    explicit BareWindow(bool text) : text_(text) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.fillRect(width() / 2 - 20, height() / 2, 40, 40, Qt::black);
        if (text_) {
            painter.drawText(20, height() / 2, "Galaxy map");
        }
    }

  private:
    bool text_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const bool text = argc > 1 && std::strcmp(argv[1], "--text") == 0;
    QWidget frame; // with --text: the menu bar above the bare window
    BareWindow* bare = new BareWindow(text);
    QWidget* window = bare;
    if (text) {
        auto* layout = new QVBoxLayout(&frame);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* menuBar = new QMenuBar(&frame);
        for (const char* title : {"&File", "&Options", "&Edit galaxy", "&Ships", "&Help"}) {
            menuBar->addMenu(title)->addAction("Item");
        }
        layout->setMenuBar(menuBar);
        layout->addWidget(bare); // the frame owns it now
        window = &frame;
    }
    window->setWindowTitle("Bare Qt window");
    window->resize(960, 768); // the size the program's window takes on a 1280 x 1024 screen
    window->show();
    const int status = application.exec();
    if (!text) {
        delete bare;
    }
    return status;
}
