#pragma once

#include "app/platform.h"
#include "util/date.h"

namespace app {

// Today's date on the computer's clock, as the platform tells it; 1970-01-01
// should the clock give an impossible date.
util::Date local_date(const Platform& platform);

}  // namespace app
