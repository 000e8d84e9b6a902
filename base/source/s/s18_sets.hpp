// The sets of K0, K1, I0 and I1 grouped for the digit-count classes (the
// 16-digit sets, which every class runs).
#pragma once
#include <array>

#include "s/s18_i_sets.hpp"
#include "s/s18_k_sets.hpp"
#include "s/s_bessel.hpp"

namespace qv::s18 {

struct K0Sets {
    const std::array<double, 9>& a;
    const std::array<double, 8>& b;
    const std::array<double, 23>& c;
    const std::array<double, 23>& d;
    const std::array<double, 17>& g;
};
inline constexpr K0Sets kK0Own{kA, kB, kC, kD, kG};
inline constexpr auto kK0Sets = bessel::classes(kK0Own);

struct K1Sets {
    const std::array<double, 8>& p;
    const std::array<double, 8>& q;
    const std::array<double, 24>& r;
    const std::array<double, 24>& s;
    const std::array<double, 17>& t;
};
inline constexpr K1Sets kK1Own{kP, kQ, kR, kS, kT};
inline constexpr auto kK1Sets = bessel::classes(kK1Own);

struct I0Sets {
    const std::array<double, 24>& u;
    const std::array<double, 27>& v;
    const std::array<double, 20>& w;
};
inline constexpr I0Sets kI0Own{kU, kV, kW};
inline constexpr auto kI0Sets = bessel::classes(kI0Own);

struct I1Sets {
    const std::array<double, 12>& y;
    const std::array<double, 27>& z;
    const std::array<double, 20>& w1;
};
inline constexpr I1Sets kI1Own{kY, kZ, kW1};
inline constexpr auto kI1Sets = bessel::classes(kI1Own);

}  // namespace qv::s18
