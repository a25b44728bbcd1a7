#pragma once

#include <QApplication>

namespace bench_gui {

// One offscreen QApplication for the whole benchmark program.
inline void start_offscreen_qt() {
    static int argc = 1;
    static char name[] = "pacewright_gui_bench";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
}

}  // namespace bench_gui
