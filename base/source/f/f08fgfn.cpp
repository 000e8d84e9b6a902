// Multiplies by the orthogonal factor of the tridiagonal reduction (the
// published DORMTR): the upper layout's vectors, seen from column 2 on, are
// those of a QL factorisation of order NQ-1; the lower layout's, seen from
// row 2 on, those of a QR factorisation, applied on all threads.
#include <algorithm>

#include "f/f08_qr_qlrq.hpp"
#include "qorvex/f08_qlrq.h"
#include "qorvex/f08_qr_par.h"
#include "qorvex/f08_symtrd.h"

extern "C" void f08fgfn_(const char* side, const char* uplo, const char* trans, const int* m, const int* n, double* a,
                         const int* lda, const double* tau, double* c, const int* ldc, double* work, const int* lwork,
                         int* info, int, int, int) {
    using qv::qr::at;
    *info = 0;
    const char sd = qv::sel::letter(side), ul = qv::sel::letter(uplo), tr = qv::sel::letter(trans);
    const bool left = sd == 'L', upper = ul == 'U';
    const int nq = left ? *m : *n;
    const int nw = (*m == 0 || *n == 0 || nq == 1) ? 0 : (left ? *n : *m);
    int bad = 0;
    if (sd != 'L' && sd != 'R') bad = 1;
    else if (ul != 'U' && ul != 'L') bad = 2;
    else if (tr != 'N' && tr != 'T') bad = 3;
    else if (*m < 0) bad = 4;
    else if (*n < 0) bad = 5;
    else if (*lda < std::max(1, nq)) bad = 7;
    else if (*ldc < std::max(1, *m)) bad = 10;
    else if (*lwork < std::max(1, nw) && *lwork != -1) bad = 12;
    if (qv::qr::report(bad, "F08FGF/DORMTR", info)) return;
    const int nb = qv::qr::tuning(1, upper ? "F08CGFN" : "F08AGFN");
    const long long lwkopt = std::max(1LL, static_cast<long long>(nw) * nb);
    qv::qr::put_size(work, lwkopt);
    if (*lwork == -1 || nw == 0) return;
    const int mi = left ? *m - 1 : *m, ni = left ? *n : *n - 1, k = nq - 1;
    int iinfo = 0;
    if (upper)
        f08cgfn_(side, trans, &mi, &ni, &k, at(a, *lda, 0, 1), lda, tau, c, ldc, work, lwork, &iinfo, 1, 1);
    else
        f08aggn_(side, trans, &mi, &ni, &k, at(a, *lda, 1, 0), lda, tau, left ? at(c, *ldc, 1, 0) : at(c, *ldc, 0, 1),
                 ldc, work, lwork, &iinfo, 1, 1);
    qv::qr::put_size(work, lwkopt);
}
