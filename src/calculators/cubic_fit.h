#pragma once

#include <array>
#include <optional>
#include <span>

namespace calculators {

struct CurvePoint {
    double x = 0;
    double y = 0;

    bool operator==(const CurvePoint&) const = default;
};

// A least-squares cubic over normalised x, so that speeds of a few metres
// per second do not make the normal equations ill-conditioned.
struct Cubic {
    double mean = 0;
    double scale = 1;
    std::array<double, 4> coefficients{};  // c0 + c1 u + c2 u^2 + c3 u^3

    double at(double x) const;
};

// Nothing when the points do not determine a cubic (all x equal, or fewer
// than four distinct x).
std::optional<Cubic> fit_cubic(std::span<const CurvePoint> points);

}  // namespace calculators
