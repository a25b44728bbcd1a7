// The settings and pace model readers share the strict record reader; both
// must turn any bytes into a value or an error.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "io/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto settings = io::parse_settings_json(bytes);
    if (settings) {
        const auto again = io::parse_settings_json(io::settings_to_json(*settings));
        if (!again || !(*again == *settings)) __builtin_trap();
    }
    (void)io::parse_run_pace_model_json(bytes);
    return 0;
}
