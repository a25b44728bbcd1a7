#include "calculators/cubic_fit.h"

#include <cmath>
#include <utility>

namespace calculators {
namespace {

constexpr std::size_t kTerms = 4;
constexpr double kSmallestPivot = 1e-12;

}  // namespace

double Cubic::at(double x) const {
    const double u = (x - mean) / scale;
    return ((coefficients[3] * u + coefficients[2]) * u + coefficients[1]) * u + coefficients[0];
}

std::optional<Cubic> fit_cubic(std::span<const CurvePoint> points) {
    if (points.empty()) return std::nullopt;
    Cubic cubic;
    double sum = 0;
    for (const CurvePoint& point : points) sum += point.x;
    cubic.mean = sum / static_cast<double>(points.size());
    cubic.scale = 0;
    for (const CurvePoint& point : points) cubic.scale = std::max(cubic.scale, std::fabs(point.x - cubic.mean));
    if (!(cubic.scale > 0)) return std::nullopt;

    // Normal equations: matrix of sums of u^(i+j), right side of sums of y u^i,
    // kept side by side as one augmented matrix.
    std::array<std::array<double, kTerms + 1>, kTerms> system{};
    for (const CurvePoint& point : points) {
        const double u = (point.x - cubic.mean) / cubic.scale;
        std::array<double, 2 * kTerms - 1> powers{};
        powers[0] = 1;
        for (std::size_t k = 1; k < powers.size(); ++k) powers[k] = powers[k - 1] * u;
        for (std::size_t i = 0; i < kTerms; ++i) {
            for (std::size_t j = 0; j < kTerms; ++j) system[i][j] += powers[i + j];
            system[i][kTerms] += point.y * powers[i];
        }
    }

    for (std::size_t column = 0; column < kTerms; ++column) {
        std::size_t pivot = column;
        for (std::size_t row = column + 1; row < kTerms; ++row)
            if (std::fabs(system[row][column]) > std::fabs(system[pivot][column])) pivot = row;
        // Also refuses a NaN pivot, which the comparison above never picks.
        if (!(std::fabs(system[pivot][column]) >= kSmallestPivot)) return std::nullopt;
        std::swap(system[pivot], system[column]);
        for (std::size_t row = column + 1; row < kTerms; ++row) {
            const double factor = system[row][column] / system[column][column];
            for (std::size_t k = column; k <= kTerms; ++k) system[row][k] -= factor * system[column][k];
        }
    }
    for (std::size_t i = kTerms; i-- > 0;) {
        double value = system[i][kTerms];
        for (std::size_t k = i + 1; k < kTerms; ++k) value -= system[i][k] * cubic.coefficients[k];
        cubic.coefficients[i] = value / system[i][i];
    }
    return cubic;
}

}  // namespace calculators
