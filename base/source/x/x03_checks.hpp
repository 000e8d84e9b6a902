// Argument checks shared by the inner-product engines, in their order.
#pragma once
#include "qv/record.hpp"
#include "x03_failures.hpp"

namespace qv::inner {

// The last element a stride reaches, (n - 1) * step, is formed in 64 bits:
// a 32-bit product would wrap for large n and let a short array pass.
inline long long reach(int n, int step) { return (static_cast<long long>(n) - 1) * step; }

// True when the arguments pass; otherwise the record is written.
inline bool check(Record<InnerFailures>& rec, int isizea, int isizeb, int n, int istepa, int istepb) {
    if (istepa < 1) return rec.fail<kStepA>(istepa), false;
    if (istepb < 1) return rec.fail<kStepB>(istepb), false;
    if (reach(n, istepa) >= isizea) return rec.fail<kSizeA>(isizea, n, istepa), false;
    if (reach(n, istepb) >= isizeb) return rec.fail<kSizeB>(isizeb, n, istepb), false;
    return true;
}

}  // namespace qv::inner
