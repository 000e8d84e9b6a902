// In-place sort of a real vector (increasing or decreasing): quicksort with a
// median-of-three pivot and an explicit stack of 32 ranges, the smaller part
// taken next, and straight insertion for ranges of at most 21 elements.
#include "f/f08_tri_common.hpp"

extern "C" void f08jewn_(const char* id, const int* pn, double* d1, int* info, int) {
    *info = 0;
    const char c = qv::trid::up(id);
    int dir = -1;
    if (c == 'D') dir = 0;
    else if (c == 'I') dir = 1;
    if (dir == -1) return qv::trid::report(info, "F08JEW/DLASRT", 1);
    const int n = *pn;
    if (n < 0) return qv::trid::report(info, "F08JEW/DLASRT", 2);
    if (n <= 1) return;
    double* d = d1 - 1;
    constexpr int kSelect = 20;
    int stack[2][32];
    int sp = 0;
    stack[0][0] = 1, stack[1][0] = n;
    auto push = [&](int s, int e) { ++sp, stack[0][sp] = s, stack[1][sp] = e; };
    do {
        const int start = stack[0][sp], end = stack[1][sp];
        --sp;
        if (end - start <= kSelect && end - start > 0) {
            for (int i = start + 1; i <= end; ++i)
                for (int j = i; j > start; --j) {
                    const bool out = dir == 0 ? d[j] > d[j - 1] : d[j] < d[j - 1];
                    if (!out) break;
                    const double t = d[j];
                    d[j] = d[j - 1], d[j - 1] = t;
                }
        } else if (end - start > kSelect) {
            const double e1 = d[start], e2 = d[end], e3 = d[(start + end) / 2];
            double piv;
            if (e1 < e2) piv = e3 < e1 ? e1 : (e3 < e2 ? e3 : e2);
            else piv = e3 < e2 ? e2 : (e3 < e1 ? e3 : e1);
            int i = start - 1, j = end + 1;
            for (;;) {
                if (dir == 0) {
                    do --j; while (d[j] < piv);
                    do ++i; while (d[i] > piv);
                } else {
                    do --j; while (d[j] > piv);
                    do ++i; while (d[i] < piv);
                }
                if (i >= j) break;
                const double t = d[i];
                d[i] = d[j], d[j] = t;
            }
            if (j - start > end - j - 1) push(start, j), push(j + 1, end);
            else push(j + 1, end), push(start, j);
        }
    } while (sp >= 0);
}
