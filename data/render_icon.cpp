// Draws the program's icon as a square PNG for the desktop's icon theme:
// render_icon SIZE FILE.
#include <cstdio>
#include <string>

#include <QGuiApplication>
#include <QString>

#include "gui/kit/app_icon.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SIZE FILE\n", argv[0]);
        return 2;
    }
    QGuiApplication application(argc, argv);
    const int size = std::stoi(argv[1]);
    const QPixmap icon = gui::app_icon_pixmap(size);
    if (icon.isNull() || !icon.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "could not draw the icon into %s\n", argv[2]);
        return 1;
    }
    return 0;
}
