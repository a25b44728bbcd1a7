#include "gui/calendar/calendar_colors.h"

#include <array>
#include <cmath>

namespace gui {
namespace {

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& color) {
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

// Eight hues far enough apart that neighbouring blocks never look alike;
// bright enough to lift off a dark background, dark enough to sink into a
// light one.
const std::array<QColor, app::kBlockTintCount> kHues{
    QColor(0xd0, 0x70, 0x70), QColor(0xc8, 0x9a, 0x50), QColor(0x88, 0xb0, 0x50), QColor(0x50, 0xb0, 0x90),
    QColor(0x58, 0x98, 0xd0), QColor(0x78, 0x80, 0xd8), QColor(0xa8, 0x70, 0xd0), QColor(0xd0, 0x68, 0xa8),
};

}  // namespace

double contrast_ratio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor mixed(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](double a, double b) { return a + (b - a) * share; };
    return QColor::fromRgbF(static_cast<float>(channel(from.redF(), to.redF())),
                            static_cast<float>(channel(from.greenF(), to.greenF())),
                            static_cast<float>(channel(from.blueF(), to.blueF())));
}

QColor block_tint(std::size_t row, const ThemeColors& colors) {
    const QColor& background = colors.background_base;
    const QColor& hue = kHues[row % kHues.size()];
    // The contrast grows with the share of the hue; halving finds the least
    // share that reaches the goal, which keeps the tint as quiet as it can be.
    double low = 0;
    double high = 1;
    for (int step = 0; step < 16; ++step) {
        const double share = (low + high) / 2;
        (contrast_ratio(mixed(background, hue, share), background) >= kTintContrast ? high : low) = share;
    }
    return mixed(background, hue, high);
}

QColor day_fill(const app::CalendarDay& day, const ThemeColors& colors) {
    switch (day.shade) {
        case app::DayShade::Selected: return mixed(colors.background_base, colors.primary, 0.35);
        case app::DayShade::BlockTint: return block_tint(day.tint_row, colors);
        case app::DayShade::Weak: return colors.background_strong;
        case app::DayShade::None: break;
    }
    return colors.background_base;
}

}  // namespace gui
