// Reduction of a symmetric matrix to tridiagonal form one column at a time
// (the published DSYTD2). x = tau A v is formed in the part of TAU not yet
// written, so the routine needs no workspace.
#include <algorithm>

#include "f/f08_qr_qlrq.hpp"
#include "qorvex/f08_symtrd.h"
#include "qv/vendor_level2.hpp"

extern "C" void f08fezn_(const char* uplo, const int* n, double* a, const int* lda, double* d, double* e, double* tau,
                         int* info, int) {
    namespace V = qv::vendor;
    using qv::qr::at;
    *info = 0;
    const char ul = qv::sel::letter(uplo);
    int bad = 0;
    if (ul != 'U' && ul != 'L') bad = 1;
    else if (*n < 0) bad = 2;
    else if (*lda < std::max(1, *n)) bad = 4;
    if (qv::qr::report(bad, "F08FEZ/DSYTD2", info)) return;
    const int nn = *n, ld = *lda, one = 1;
    if (nn <= 0) return;
    const double zero = 0.0, minus = -1.0;
    auto A = [&](int i, int j) { return at(a, ld, i - 1, j - 1); };  // 1-based
    if (ul == 'U') {
        for (int i = nn - 1; i >= 1; --i) {
            double taui = 0.0;
            double* v = A(1, i + 1);
            qv::qr::generate(i, A(i, i + 1), v, 1, &taui);
            e[i - 1] = *A(i, i + 1);
            if (taui != 0.0 || taui != taui) {
                *A(i, i + 1) = 1.0;
                V::dsymv(uplo, &i, &taui, a, lda, v, &one, &zero, tau, &one, 1);
                double alpha = -0.5 * taui * V::ddot(&i, tau, &one, v, &one);
                V::daxpy(&i, &alpha, v, &one, tau, &one);
                V::dsyr2(uplo, &i, &minus, v, &one, tau, &one, a, lda, 1);
                *A(i, i + 1) = e[i - 1];
            }
            d[i] = *A(i + 1, i + 1);
            tau[i - 1] = taui;
        }
        d[0] = *A(1, 1);
    } else {
        for (int i = 1; i <= nn - 1; ++i) {
            double taui = 0.0;
            const int len = nn - i;
            double* v = A(i + 1, i);
            qv::qr::generate(len, v, A(std::min(i + 2, nn), i), 1, &taui);
            e[i - 1] = *v;
            if (taui != 0.0 || taui != taui) {
                *v = 1.0;
                V::dsymv(uplo, &len, &taui, A(i + 1, i + 1), lda, v, &one, &zero, &tau[i - 1], &one, 1);
                double alpha = -0.5 * taui * V::ddot(&len, &tau[i - 1], &one, v, &one);
                V::daxpy(&len, &alpha, v, &one, &tau[i - 1], &one);
                V::dsyr2(uplo, &len, &minus, v, &one, &tau[i - 1], &one, A(i + 1, i + 1), lda, 1);
                *v = e[i - 1];
            }
            d[i - 1] = *A(i, i);
            tau[i - 1] = taui;
        }
        d[nn - 1] = *A(nn, nn);
    }
}
