// What the transform engines share: the checks of N and its factorisation,
// in the order every engine makes them, and the final scaling.
#pragma once
#include <cmath>

#include "c/c06_failures.hpp"
#include "c/c06_fft.hpp"
#include "qorvex/c06.h"
#include "qv/record.hpp"

namespace qv::c06 {

// In-place lists (pass list, symmetric list, square product, square-free list).
struct InPlaceLists {
    int ifac[kList], isym[kList], isqf[kList], nsq = 1;
};
// Work-array lists (pass list, digit-reversal list).
struct WorkLists {
    int ifac[kList], iperm[kList];
};

// N <= 1 first, then the factoriser's codes; true when the lists are usable.
template <const auto& Short, const auto& Prime, const auto& Many, class Set>
bool factor_in_place(Record<Set>& rec, int n, InPlaceLists& f) {
    if (n <= 1) return rec.template fail<Short>(n), false;
    int code = 0;
    c06eazn_(&n, &kMaxP, &kMaxGrp, f.ifac, f.isym, &f.nsq, f.isqf, &code);
    if (code == 1) return rec.template fail<Prime>(n), false;
    if (code == 2) return rec.template fail<Many>(n), false;
    return true;
}

template <const auto& Short, const auto& Prime, const auto& Many, class Set>
bool factor_work(Record<Set>& rec, int n, WorkLists& f) {
    if (n <= 1) return rec.template fail<Short>(n), false;
    int code = 0;
    c06fazn_(&n, &kMaxP, &kMaxGrp, f.ifac, f.iperm, &code);
    if (code == 1) return rec.template fail<Prime>(n), false;
    if (code == 2) return rec.template fail<Many>(n), false;
    return true;
}

// Each element divided by sqrt(N), computed once.
inline void scale_root(double* x, int n) { divide(x, n, std::sqrt(static_cast<double>(n))); }

}  // namespace qv::c06
