// x_i := con, positive increment; a zero con stores (+0, +0).
#include "qorvex/f06_complex.h"
#include "qv/f06_cplx.hpp"

extern "C" void f06hbfn_(const int* n, const std::complex<double>* con, std::complex<double>* x, const int* incx) {
    using namespace qv;
    using namespace qv::f06c;
    if (*n <= 0 || *incx <= 0) return;
    const cplx v = is_zero(*con) ? cplx{0.0, 0.0} : *con;
    const std::int64_t end = static_cast<std::int64_t>(*n) * *incx;
    for (std::int64_t p = 0; p < end; p += *incx) x[p] = v;
}
