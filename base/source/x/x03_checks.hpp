// Argument checks shared by the inner-product engines, in their order.
#pragma once
#include "qv/record.hpp"

namespace qv::inner {

// The last element a stride reaches, (n - 1) * step, is formed in 64 bits:
// a 32-bit product would wrap for large n and let a short array pass.
inline long long reach(int n, int step) { return (static_cast<long long>(n) - 1) * step; }

// True when the arguments pass; otherwise the record is written.
inline bool check(Record& rec, int isizea, int isizeb, int n, int istepa, int istepb) {
    if (istepa < 1) return rec.fail(1, 99999, {istepa}), false;
    if (istepb < 1) return rec.fail(1, 99998, {istepb}), false;
    if (reach(n, istepa) >= isizea) return rec.fail(2, 99997, {isizea, n, istepa}), false;
    if (reach(n, istepb) >= isizeb) return rec.fail(2, 99996, {isizeb, n, istepb}), false;
    return true;
}

}  // namespace qv::inner
