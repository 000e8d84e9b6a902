// In-place transposition of an M by N matrix (f01crfn): exchanges across the
// diagonal when square, else the cycles of the transposition permutation
// followed with their companions, MOVE marking the positions placed.
#include <cstddef>

#include "f/f01_failures.hpp"
#include "qorvex/f01.h"
#include "qv/record.hpp"

extern "C" void f01crfn_(double* a, const int* pm, const int* pn, const int* pmn, int* move, const int* plmove,
                         char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::f01::cr;
    using i64 = long long;
    qv::Record<Set> rec(errbuf, errbuf_len, ierr);
    const i64 m = *pm, n = *pn;
    if (m <= 1 || n <= 1) return;
    if (*pmn != m * n) return rec.fail<kMn>(*pm, *pn, *pmn);
    if (*plmove < 1) return rec.fail<kLmove>(*plmove);
    if (m == n) {
        for (i64 c = 0; c < n - 1; ++c)
            for (i64 r = c + 1; r < n; ++r) {
                const double t = a[r + c * n];
                a[r + c * n] = a[c + r * n];
                a[c + r * n] = t;
            }
        return;
    }
    const i64 lmove = *plmove, mn = *pmn, k = mn - 1;
    for (i64 i = 0; i < lmove; ++i) move[i] = 0;
    i64 ncount = 2;
    if (m >= 3 && n >= 3) {   // the fixed positions: gcd(M-1, N-1) + 1
        i64 x = m - 1, y = n - 1, r = x % y;
        while (r != 0) x = y, y = r, r = x % y;
        ncount = y + 1;
    }
    auto s = [&](i64 p) { return p / n + m * (p % n); };
    i64 i = 1, im = m;
    for (;;) {
        // The cycle through i and its companion.
        const i64 kmi = k - i;
        double b = a[i], c = a[kmi];
        i64 i1 = i, i1c = kmi;
        for (;;) {
            const i64 i2 = s(i1), i2c = k - i2;
            if (i1 <= lmove) move[i1 - 1] = 2;
            if (i1c <= lmove) move[i1c - 1] = 2;
            ncount += 2;
            if (i2 == i) break;
            if (i2 == kmi) {
                const double t = b;
                b = c;
                c = t;
                break;
            }
            a[i1] = a[i2];
            a[i1c] = a[i2c];
            i1 = i2;
            i1c = i2c;
        }
        a[i1] = b;
        a[i1c] = c;
        if (ncount >= mn) return;
        // The next cycle not yet moved.
        for (;;) {
            const i64 max = k - i;
            ++i;
            if (i > max) return rec.fail_numbered<kSearch>(static_cast<int>(-i));
            im += m;
            if (im > k) im -= k;
            if (im == i) continue;
            if (i <= lmove) {
                if (move[i - 1] == 0) break;
                continue;
            }
            i64 i2 = im;
            while (i < i2 && i2 < max) i2 = s(i2);
            if (i2 == i) break;
        }
    }
}
