#pragma once

#include <QApplication>

#include "util/heap.h"

namespace bench_gui {

// One offscreen QApplication for the whole benchmark program.
inline void start_offscreen_qt() {
    static int argc = 1;
    static char name[] = "pacewright_gui_bench";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance()) return;
    // The heap as the program's main sets it up.
    util::keep_freed_memory_for_reuse();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
}

}  // namespace bench_gui
