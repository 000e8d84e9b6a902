// The panel of the blocked tridiagonal reduction (the published DLATRD):
// reduces NB columns (the last ones for 'U', the first for 'L') and returns
// in W the matrix that the rank-2k update of the rest needs. The unit
// elements of the panel's vectors are left at 1.
#include <algorithm>

#include "f/f08_qr_qlrq.hpp"
#include "qorvex/f08_symtrd.h"
#include "qv/vendor_level2.hpp"

extern "C" void f08feyn_(const char* uplo, const int* n, const int* nb, double* a, const int* lda, double* e,
                         double* tau, double* w, const int* ldw, int) {
    namespace V = qv::vendor;
    using qv::qr::at;
    const int nn = *n, ld = *lda, lw = *ldw, one = 1;
    if (nn <= 0) return;
    const double zero = 0.0, unit = 1.0, minus = -1.0;
    auto A = [&](int i, int j) { return at(a, ld, i - 1, j - 1); };
    auto W = [&](int i, int j) { return at(w, lw, i - 1, j - 1); };
    if (qv::sel::letter(uplo) == 'U') {
        for (int i = nn; i >= nn - *nb + 1; --i) {
            const int iw = i - nn + *nb, rest = nn - i;
            if (i < nn) {
                V::dgemv("No transpose", &i, &rest, &minus, A(1, i + 1), lda, W(i, iw + 1), ldw, &unit, A(1, i), &one,
                         1);
                V::dgemv("No transpose", &i, &rest, &minus, W(1, iw + 1), ldw, A(i, i + 1), lda, &unit, A(1, i), &one,
                         1);
            }
            if (i > 1) {
                int im = i - 1;
                qv::qr::generate(im, A(i - 1, i), A(1, i), 1, &tau[i - 2]);
                e[i - 2] = *A(i - 1, i);
                *A(i - 1, i) = 1.0;
                V::dsymv("Upper", &im, &unit, a, lda, A(1, i), &one, &zero, W(1, iw), &one, 1);
                if (i < nn) {
                    V::dgemv("Transpose", &im, &rest, &unit, W(1, iw + 1), ldw, A(1, i), &one, &zero, W(i + 1, iw),
                             &one, 1);
                    V::dgemv("No transpose", &im, &rest, &minus, A(1, i + 1), lda, W(i + 1, iw), &one, &unit, W(1, iw),
                             &one, 1);
                    V::dgemv("Transpose", &im, &rest, &unit, A(1, i + 1), lda, A(1, i), &one, &zero, W(i + 1, iw),
                             &one, 1);
                    V::dgemv("No transpose", &im, &rest, &minus, W(1, iw + 1), ldw, W(i + 1, iw), &one, &unit,
                             W(1, iw), &one, 1);
                }
                V::dscal(&im, &tau[i - 2], W(1, iw), &one);
                double alpha = -0.5 * tau[i - 2] * V::ddot(&im, W(1, iw), &one, A(1, i), &one);
                V::daxpy(&im, &alpha, A(1, i), &one, W(1, iw), &one);
            }
        }
        return;
    }
    for (int i = 1; i <= *nb; ++i) {
        int rows = nn - i + 1, prev = i - 1;
        if (prev > 0) {
            V::dgemv("No transpose", &rows, &prev, &minus, A(i, 1), lda, W(i, 1), ldw, &unit, A(i, i), &one, 1);
            V::dgemv("No transpose", &rows, &prev, &minus, W(i, 1), ldw, A(i, 1), lda, &unit, A(i, i), &one, 1);
        }
        if (i < nn) {
            int len = nn - i;
            qv::qr::generate(len, A(i + 1, i), A(std::min(i + 2, nn), i), 1, &tau[i - 1]);
            e[i - 1] = *A(i + 1, i);
            *A(i + 1, i) = 1.0;
            V::dsymv("Lower", &len, &unit, A(i + 1, i + 1), lda, A(i + 1, i), &one, &zero, W(i + 1, i), &one, 1);
            if (prev > 0) {
                V::dgemv("Transpose", &len, &prev, &unit, W(i + 1, 1), ldw, A(i + 1, i), &one, &zero, W(1, i), &one, 1);
                V::dgemv("No transpose", &len, &prev, &minus, A(i + 1, 1), lda, W(1, i), &one, &unit, W(i + 1, i), &one,
                         1);
                V::dgemv("Transpose", &len, &prev, &unit, A(i + 1, 1), lda, A(i + 1, i), &one, &zero, W(1, i), &one, 1);
                V::dgemv("No transpose", &len, &prev, &minus, W(i + 1, 1), ldw, W(1, i), &one, &unit, W(i + 1, i), &one,
                         1);
            }
            V::dscal(&len, &tau[i - 1], W(i + 1, i), &one);
            double alpha = -0.5 * tau[i - 1] * V::ddot(&len, W(i + 1, i), &one, A(i + 1, i), &one);
            V::daxpy(&len, &alpha, A(i + 1, i), &one, W(i + 1, i), &one);
        }
    }
}
