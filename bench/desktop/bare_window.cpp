// The toolkit's floor: a bare Widgets window of the main window's size with
// one label in the game's Japanese face, nothing else. The desktop
// measurements start it alternately with the game and compare the two.
// Its face is one plain colour, which the first-paint probe looks for.
//
// usage: dromly-bare-window
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare Qt window"));
    window.setFixedSize(759, 494);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0x30, 0x60, 0x90));
    window.setPalette(palette);
    QLabel label(QStringLiteral("ZubekのDromly Ver1.2 開始 設定"), &window);
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(12);
    label.setFont(font);
    label.move(10, 10);
    window.show();
    return QApplication::exec();
}
