// exp(-(k/16)^2) and exp((k/16)^2) from the library exponential, formed once
// when the library is loaded: the same values exp(-s*s) and exp(s*s) give
// at run time, so the error functions' results do not change by the table.
#include <array>
#include <cmath>

#include "s/s15_erf.hpp"

namespace qv::s15 {

namespace {
std::array<double, kSquareTable> table(double sign) {
    std::array<double, kSquareTable> t{};
    for (int k = 0; k < kSquareTable; ++k) {
        const double s = k / 16.0;
        t[static_cast<std::size_t>(k)] = std::exp(sign * s * s);
    }
    return t;
}
}  // namespace

const std::array<double, kSquareTable> kExpMinusSquare = table(-1.0);
const std::array<double, kSquareTable> kExpPlusSquare = table(1.0);

}  // namespace qv::s15
