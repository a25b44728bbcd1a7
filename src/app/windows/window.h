#pragma once

#include <cstdint>

namespace app {

// Names one top-level window for the whole run. The application hands out
// the numbers itself, so it knows a window's identity the moment it asks for
// the window, before the toolkit has shown it.
using WindowId = std::uint64_t;

enum class WindowKind : std::uint8_t { Main, Calculator, Manual };

enum class ThemeMode : std::uint8_t { Light, Dark };

}  // namespace app
