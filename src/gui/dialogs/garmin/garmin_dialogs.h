#pragma once

#include "gui/dialogs/dialogs.h"

namespace gui {

// What the background download is doing, or what it found.
DialogView garmin_download_dialog(const app::App& app, const Dispatch& dispatch);
// Fills a workout's completed values from a downloaded activity.
DialogView link_garmin_activity_dialog(const app::App& app, const Dispatch& dispatch);

}  // namespace gui
