#include "gui/runtime/font_configuration.h"

#include <fontconfig/fontconfig.h>

namespace gui {

// The toolkit's own first call to FcInit then finds the configuration
// loaded and returns at once.
std::jthread start_reading_font_configuration() {
    return std::jthread([] { FcInit(); });
}

}  // namespace gui
