// The library's own blocked reduction of a symmetric matrix to tridiagonal
// form (the published DSYTRD with the block size given by the caller): panels
// of NB columns by f08feyn, a rank-2k update of the rest, and the last block
// of at most the crossover's order one column at a time.
#include <algorithm>

#include "f/f06_l3_vendor.hpp"
#include "f/f08_qr_qlrq.hpp"
#include "qorvex/f08_symtrd.h"

extern "C" void f08fetn_(const char* uplo, const int* n, double* a, const int* lda, double* d, double* e, double* tau,
                         double* work, const int* lwork, int* info, const int* nb_in, int) {
    using qv::qr::at;
    *info = 0;
    const char ul = qv::sel::letter(uplo);
    const int nn = *n, ld = *lda;
    int bad = 0;
    if (ul != 'U' && ul != 'L') bad = 1;
    else if (nn < 0) bad = 2;
    else if (ld < std::max(1, nn)) bad = 4;
    else if (*lwork < 1 && *lwork != -1) bad = 9;
    if (qv::qr::report(bad, "F08FEF/DSYTRD", info)) return;
    int nb = *nb_in;
    const long long lwkopt = nn < nb ? 1 : std::max(1LL, static_cast<long long>(nn) * nb);
    qv::qr::put_size(work, lwkopt);
    if (*lwork == -1 || nn == 0) return;
    if (nn == 1) {
        d[0] = a[0];
        return;
    }
    int nx = nn, ldwork = nn;
    if (nb <= 1 || nb >= nn || *lwork < nn) {
        nb = 1;
    } else {
        nx = std::max(nb, qv::qr::tuning(3, "F08FEFN"));
        if (nx >= nn) {
            nx = nn;
        } else if (*lwork < static_cast<long long>(nn) * nb) {
            nb = std::max(1, *lwork / nn);
            if (nb < qv::qr::tuning(2, "F08FEFN")) nx = nn;
        }
    }
    const double minus = -1.0, unit = 1.0;
    auto A = [&](int i, int j) { return at(a, ld, i - 1, j - 1); };
    int iinfo = 0;
    if (ul == 'U') {
        const int kk = nn - ((nn - nx + nb - 1) / nb) * nb;
        for (int i = nn - nb + 1; i >= kk + 1; i -= nb) {
            const int order = i + nb - 1, im = i - 1;
            f08feyn_(uplo, &order, &nb, a, lda, e, tau, work, &ldwork, 1);
            qv::vendor::dsyr2k(uplo, "No transpose", &im, &nb, &minus, A(1, i), lda, work, &ldwork, &unit, a, lda, 1,
                               1);
            for (int j = i; j <= i + nb - 1; ++j) {
                *A(j - 1, j) = e[j - 2];
                d[j - 1] = *A(j, j);
            }
        }
        f08fezn_(uplo, &kk, a, lda, d, e, tau, &iinfo, 1);
    } else {
        int i = 1;
        for (; i <= nn - nx; i += nb) {
            const int order = nn - i + 1, rest = nn - i - nb + 1;
            f08feyn_(uplo, &order, &nb, A(i, i), lda, &e[i - 1], &tau[i - 1], work, &ldwork, 1);
            qv::vendor::dsyr2k(uplo, "No transpose", &rest, &nb, &minus, A(i + nb, i), lda, work + nb, &ldwork, &unit,
                               A(i + nb, i + nb), lda, 1, 1);
            for (int j = i; j <= i + nb - 1; ++j) {
                *A(j + 1, j) = e[j - 1];
                d[j - 1] = *A(j, j);
            }
        }
        const int order = nn - i + 1;
        f08fezn_(uplo, &order, A(i, i), lda, &d[i - 1], &e[i - 1], &tau[i - 1], &iinfo, 1);
    }
    qv::qr::put_size(work, lwkopt);
}
