#include <cstdint>

#include "qorvex/f06_real.h"

// x_i := con on an ascending vector. An increment below 1 is taken as an
// empty vector: nothing is written.
extern "C" void f06dbfn_(const int* pn, const int* con, int* x, const int* pincx) {
    const int n = *pn, incx = *pincx, c = *con;
    if (n <= 0 || incx < 1) return;
    for (std::int64_t i = 0, ix = 0; i < n; ++i, ix += incx) x[ix] = c;
}
