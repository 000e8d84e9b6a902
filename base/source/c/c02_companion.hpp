// The cubic and quartic solvers: the eigenvalues of the companion matrix by
// the vendor's balancing and Hessenberg QR, and an error estimate for each
// zero from the reciprocal condition number of its eigenvalue.
#pragma once
#include <complex>

#include "qorvex/f06_complex.h"
#include "qorvex/f06_matrix.h"
#include "qorvex/f06_real.h"
#include "qorvex/frame.h"
#include "qv/record.hpp"
#include "qv/vendor_eigen.hpp"

namespace qv::c02 {

// Degree n (3 or 4), coefficients c[0..n] leading first; LWORK of the QR
// step `lwork`. Failures FLead, FForm, FQr of the routine's set.
template <class Set, const auto& FLead, const auto& FForm, const auto& FQr, int n, int lwork>
void companion_real(const double* const c[], double* zeror, double* zeroi, double* errest, Record<Set>& rec) {
    const double u = *c[0];
    if (u == 0.0) return rec.template fail<FLead>();
    double h[n * n] = {};
    for (int j = 0; j + 1 < n; ++j) h[j * n + j + 1] = 1.0;
    for (int i = 0; i < n; ++i) {   // -c_n/u, ..., -c_1/u down the last column
        const double num = -*c[n - i];
        qv_logical fail = 0;
        h[(n - 1) * n + i] = f06blfn_(&num, &u, &fail);
        if (fail) return rec.template fail<FForm>();
    }
    const int nn = n, ld = n, mm = n, lw = lwork, one = 1;
    int ilo, ihi, info, m;
    double scale[n], zq[n * n], work[3 * n > lwork ? 3 * n : lwork], vl[n * n], vr[n * n], s[n], sep[n];
    int select[n] = {}, iwork[2 * n];
    vendor::dgebal("S", &nn, h, &ld, &ilo, &ihi, scale, &info, 1);
    vendor::dhseqr("S", "N", &nn, &ilo, &ihi, h, &ld, zeror, zeroi, zq, &ld, work, &lw, &info, 1, 1);
    if (info != 0) return rec.template fail<FQr>();
    vendor::dtrevc("B", "A", select, &nn, h, &ld, vl, &ld, vr, &ld, &mm, &m, work, &info, 1, 1);
    vendor::dtrsna("E", "A", select, &nn, h, &ld, vl, &ld, vr, &ld, s, sep, &mm, &m, work, &one, iwork, &info, 1, 1);
    const double eps = x02ajfn_();
    const double nu = f06rafn_("1-norm", &nn, &nn, h, &ld, work, 6);
    for (int i = 0; i < n; ++i) {
        qv_logical fail;
        errest[i] = zeror[i] == 0.0 && zeroi[i] == 0.0 ? eps : eps * f06blfn_(&nu, &s[i], &fail);
    }
}

template <class Set, const auto& FLead, const auto& FForm, const auto& FQr, int n, int lwork>
void companion_complex(const qv_complex* const c[], double* zeror, double* zeroi, double* errest, Record<Set>& rec) {
    using cplx = std::complex<double>;
    const cplx u = *c[0];
    if (u.real() == 0.0 && u.imag() == 0.0) return rec.template fail<FLead>();
    cplx h[n * n] = {};
    for (int j = 0; j + 1 < n; ++j) h[j * n + j + 1] = cplx(1.0, 0.0);
    for (int i = 0; i < n; ++i) {
        const cplx num = -*c[n - i];
        qv_logical fail = 0;
        h[(n - 1) * n + i] = f06clfn_(&num, &u, &fail);
        if (fail) return rec.template fail<FForm>();
    }
    const int nn = n, ld = n, mm = n, lw = lwork, one = 1;
    int ilo, ihi, info, m;
    double scale[n], rwork[n], s[n], sep[n];
    cplx w[n], zq[1], work[2 * n > lwork ? 2 * n : lwork], vl[n * n], vr[n * n];
    int select[n] = {};
    vendor::zgebal("S", &nn, h, &ld, &ilo, &ihi, scale, &info, 1);
    vendor::zhseqr("S", "N", &nn, &ilo, &ihi, h, &ld, w, zq, &one, work, &lw, &info, 1, 1);
    for (int i = 0; i < n; ++i) {
        zeror[i] = w[i].real();
        zeroi[i] = w[i].imag();
    }
    if (info != 0) return rec.template fail<FQr>();
    vendor::ztrevc("B", "A", select, &nn, h, &ld, vl, &ld, vr, &ld, &mm, &m, work, rwork, &info, 1, 1);
    vendor::ztrsna("E", "A", select, &nn, h, &ld, vl, &ld, vr, &ld, s, sep, &mm, &m, work, &one, rwork, &info, 1, 1);
    const double eps = x02ajfn_();
    double nwork[n];
    const double nu = f06uafn_("1-norm", &nn, &nn, h, &ld, nwork, 6);
    for (int i = 0; i < n; ++i) {
        qv_logical fail;
        errest[i] = zeror[i] == 0.0 && zeroi[i] == 0.0 ? eps : eps * f06blfn_(&nu, &s[i], &fail);
    }
}

}  // namespace qv::c02
