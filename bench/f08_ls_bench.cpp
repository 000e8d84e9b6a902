// Pivoted QR, RZ and least squares: this library's engines. The vendor's
// routines of the same names are timed by f08_ls_anchor in a process of
// their own; bench/f08_ls_ratios.py pairs the two by case name.
#include "f08_ls_cases.hpp"
#include "qorvex/f08_ls.h"
#include "qorvex/f08_qrcp.h"
#include "qorvex/f08_rz.h"
#include "qorvex/services.h"

extern "C" void openblas_set_num_threads(int);

namespace {
void set_threads(int t) {
    openblas_set_num_threads(t);
    w01aatn_(&t);
}
void ormrz(const char* s, const char* t, const int* m, const int* n, const int* k, const int* l, double* a,
           const int* lda, const double* tau, double* c, const int* ldc, double* w, const int* lw, int* info) {
    f08bkfn_(s, t, m, n, k, l, a, lda, tau, c, ldc, w, lw, info, 1, 1);
}
void gels(const char* t, const int* m, const int* n, const int* nrhs, double* a, const int* lda, double* b,
          const int* ldb, double* w, const int* lw, int* info) {
    f08aafn_(t, m, n, nrhs, a, lda, b, ldb, w, lw, info, 1);
}
const bool registered = (ls_bench::register_all({f08bffn_, f08btfn_, f08bhfn_, ormrz, gels, f08bafn_, set_threads}),
                         true);
}  // namespace
