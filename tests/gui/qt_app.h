#pragma once

#include <QApplication>

namespace testing_gui {

// One QApplication for the whole test program (offscreen, set by ctest).
inline QApplication& qt_app() {
    static int argc = 1;
    static char name[] = "test_gui";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}

}  // namespace testing_gui
