// Condition estimate of a triangular matrix (the published TRCON, TPCON and
// TBCON algorithms): RCOND = 1/(‖A‖·est‖A⁻¹‖), the estimate from the
// reverse-communication 1-norm estimator, each product with A⁻¹ or its
// (conjugate) transpose one scaled triangular solve. One template serves the
// real and complex routines in the three storage forms; the storage form
// enters through two callables, the norm of A and the scaled solve.
#pragma once
#include "f/f07_tri_common.hpp"
#include "qorvex/f06_complex.h"
#include "qorvex/f06_matrix.h"
#include "qorvex/f06_real.h"
#include "qorvex/frame.h"

namespace qv::tri {

inline bool valid_norm(const char* norm) {
    const char c = norm[0];
    return c == '1' || c == 'O' || c == 'o' || c == 'I' || c == 'i';
}

// `aux` is the sign vector IWORK (real) or RWORK (complex: the norm's
// workspace, then the column norms). `norm_of(work)` returns ‖A‖ in the
// caller's norm; `solve(trans, trans_len, normin, x, scale, cnorm, info)`
// runs the member's scaled solve.
template <class T, class Aux, class NormOf, class Solve>
void condition_estimate(const char* norm, const char* uplo, const char* diag, int n, int bad_storage, double* rcond,
                        T* work, Aux* aux, int* info, const char* text, NormOf norm_of, Solve solve) {
    constexpr bool cplx = is_complex_v<T>;
    *info = 0;
    int bad = 0;
    if (!valid_norm(norm)) bad = 1;
    else if (!valid_uplo(letter(uplo))) bad = 2;
    else if (!valid_diag(letter(diag))) bad = 3;
    else if (n < 0) bad = 4;
    else bad = bad_storage;
    if (bad != 0) {
        *info = -bad;
        report(text, bad);
        return;
    }
    if (n == 0) {
        *rcond = 1.0;
        return;
    }
    *rcond = 0.0;
    const double smlnum = (n > 1 ? n : 1) * (cplx ? x02anfn_() : x02amfn_());
    double* cnorm;
    double anorm;
    if constexpr (cplx) {
        anorm = norm_of(aux);
        cnorm = aux;
    } else {
        anorm = norm_of(work);
        cnorm = work + 2 * static_cast<idx>(n);
    }
    if (!(anorm > 0.0)) return;

    double estnrm = 0.0, scale = 1.0;
    char normin[1] = {'N'};
    const int icase1 = (norm[0] == 'I' || norm[0] == 'i') ? 2 : 1;
    int icase = 0, iwsav[3] = {};
    T* x = work;
    for (;;) {
        if constexpr (cplx) f04zczn_(&icase, &n, x, &estnrm, work + n, iwsav);
        else f04yczn_(&icase, &n, x, &estnrm, work + n, aux, iwsav);
        if (icase == 0) break;
        if (icase == icase1) solve("No transpose", 12, normin, x, &scale, cnorm, info);
        else if (cplx) solve("Conjugate transpose", 19, normin, x, &scale, cnorm, info);
        else solve("Transpose", 9, normin, x, &scale, cnorm, info);
        normin[0] = 'Y';
        if (scale != 1.0) {
            const int one = 1;
            const int ix = Blas<T>::iamax(n, x) - 1;
            const double xnorm = Blas<T>::size1(x + ix);
            if (xnorm * smlnum > scale || scale == 0.0) return;
            if constexpr (cplx) f06kefn_(&n, &scale, x, &one);
            else f06fefn_(&n, &scale, x, &one);
        }
    }
    if (estnrm != 0.0) *rcond = (1.0 / anorm) / estnrm;
}

}  // namespace qv::tri
