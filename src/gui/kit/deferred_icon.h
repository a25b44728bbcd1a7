#pragma once

#include <functional>

#include <QIcon>

namespace gui {

// An icon that `make` makes the first time it is drawn, measured or asked
// whether it is empty, rather than when it is set. For icons that are costly
// to make and seldom shown: Qt's standard icons read image files, which
// loads every image format plugin first.
QIcon deferred_icon(std::function<QIcon()> make);

}  // namespace gui
