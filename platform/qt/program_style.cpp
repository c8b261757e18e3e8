#include "platform/qt/program_style.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QProxyStyle>

namespace platform {

namespace {

// The style of every widget: the default style with the program's own ways.
// - A separator on the bar moves the entries after it to the right end; that is how the
//   Help menu gets there.
// - Buttons of message boxes and other standard dialogs show their text only, with no
//   picture beside "OK" or "Cancel".
// - The bar's overflow button gets its chevron drawn here: the default style reads it
//   from a picture file, and reading the first picture file loads every image-format
//   plugin, which would cost each start-up that much before the window could show.
class ProgramStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == QStyle::SH_DrawMenuBarSeparator) {
            return 1;
        }
        if (hint == QStyle::SH_DialogButtonBox_ButtonsHaveIcons) {
            return 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon == QStyle::SP_ToolBarHorizontalExtensionButton) {
            return ChevronIcon();
        }
        return QProxyStyle::standardIcon(icon, option, widget);
    }

  private:
    static QIcon ChevronIcon() {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1.5));
        for (qreal x : {4.0, 9.0}) {
            painter.drawPolyline(QPolygonF({{x, 4}, {x + 4, 8}, {x, 12}}));
        }
        return QIcon(pixmap);
    }
};

} // namespace

void InstallProgramStyle() {
    QApplication::setStyle(new ProgramStyle);
}

} // namespace platform
