// The yardstick for start-up: the least a Qt 6 widgets program does to show a window.
// It paints a white client area with one black square, so that the probe sees its first
// paint the same way it sees the galaxy map's planets.
#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.fillRect(width() / 2 - 20, height() / 2, 40, 40, Qt::black);
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    BareWindow window;
    window.setWindowTitle("Bare Qt window");
    window.resize(800, 600);
    window.show();
    return application.exec();
}
