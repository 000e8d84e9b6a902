// The product B C into A or over one of its factors (f01ckfn), and the
// plain accumulation y := y + A x (f01ckzn).
#include <algorithm>
#include <cstddef>

#include "f/f01_failures.hpp"
#include "qorvex/f01.h"
#include "qv/record.hpp"
#include "qv/vendor.hpp"
#include "qv/vendor_level2.hpp"

extern "C" {

void f01ckfn_(double* a, double* b, double* c, const int* n, const int* p, const int* m, double* z, const int* iz,
              const int* opt, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::f01::ck;
    qv::Record<Set> rec(errbuf, errbuf_len, ierr);
    if (*m < 1) return rec.fail<kM>(*m);
    if (*n < 1) return rec.fail<kN>(*n);
    if (*p < 1) return rec.fail<kP>(*p);
    static const double one = 1.0, zero = 0.0;
    static const int inc1 = 1;
    if (*opt == 1) {
        qv::vendor::dgemm("No transpose", "No Transpose", n, p, m, &one, b, n, c, m, &zero, a, n, 12, 12);
        return;
    }
    if (*iz < *m) return rec.fail<kIz>(*opt, *iz, *m);
    if (*opt == 2) {
        if (*m != *p) return rec.fail<kSquareC>(*m, *p);
        // Row i of B := (row i of B) C, one row at a time through Z.
        const int incb = *m == 1 ? 1 : *n;
        for (int i = 0; i < *n; ++i) {
            qv::vendor::dgemv("T", m, p, &one, c, m, b + i, &incb, &zero, z, &inc1, 1);
            for (int k = 0; k < *m; ++k) b[i + static_cast<std::ptrdiff_t>(k) * *n] = z[k];
        }
    } else if (*opt == 3) {
        if (*n != *m) return rec.fail<kSquareB>(*n, *m);
        // Column j of C := B (column j of C).
        for (int j = 0; j < *p; ++j) {
            double* cj = c + static_cast<std::ptrdiff_t>(j) * *m;
            qv::vendor::dgemv("N", m, m, &one, b, n, cj, &inc1, &zero, z, &inc1, 1);
            std::copy(z, z + *m, cj);
        }
    }
}

void f01ckzn_(const double* a, const int* lda, const int* m, const int* n, const double* x, const int* incx,
              double* y) {
    const std::ptrdiff_t ld = std::max(*lda, 0), inc = std::max(*incx, 0);
    for (int j = 0; j < *n; ++j) {
        const double xj = x[j * inc];
        const double* aj = a + j * ld;
        for (int i = 0; i < *m; ++i) y[i] = aj[i] * xj + y[i];
    }
}

}  // extern "C"
