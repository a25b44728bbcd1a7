// The baseline of the cold start benchmark: the least a Qt Widgets program
// does to put a window on screen.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Bare Qt window"));
    label.setWindowTitle(QStringLiteral("Bare Qt window"));
    label.resize(1280, 800);
    label.show();
    return QApplication::exec();
}
