#pragma once

#include "app/garmin/garmin_messages.h"
#include "app/garmin/garmin_state.h"
#include "app/message_of.h"
#include "app/task.h"

namespace app {

struct GarminState {
    GarminDownloadState download;
    GarminLinkState link;
};

// Each reduces every message of its list that does more than store a value.
Task update(App& app, MessageOf<GarminDownloadMessages> message);
Task update(App& app, MessageOf<GarminLinkMessages> message);

}  // namespace app
