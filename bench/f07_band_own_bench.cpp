// The library's own band LU factorisations and band solves against the
// vendor's GBTRF and GBTRS, timed in the vendor anchor program
// (f07_band_own_anchor, which does not load this library: the vendor's GBTRF
// calls DTRSM by name, which in this process is this library's). The thin
// engine is timed here beside the vendor call to show the wrapper's cost.
// Run by f07_band_own_ratios.py.
#include <omp.h>

#include "f07_band_own_cases.hpp"
#include "qorvex/f07_band.h"
#include "qorvex/f07_band_own.h"
#include "qv/vendor_band.hpp"

namespace {
using namespace band_own_bench;

const bool registered = [] {
    // The parallel factorisations under the vendor routine's name, all threads.
    register_factor("all/dgbtrf/f07bdyn", [](int m, int n, int kl, int ku, double* ab, int ldab, int* ipiv,
                                             int* info) {
        const int nt = omp_get_max_threads(), ldw = 32 * (kl + 32);
        static std::vector<double> work;
        work.resize(2 * static_cast<std::size_t>(ldw));
        f07bdyn_(&m, &n, &kl, &ku, ab, &ldab, ipiv, work.data(), &ldw, &nt, info);
    });
    register_factor("all/dgbtrf/f07bdnn", [](int m, int n, int kl, int ku, double* ab, int ldab, int* ipiv,
                                             int* info) {
        const int nt = omp_get_max_threads(), lda = ldab - 1;
        f07bdnn_(&m, &n, &kl, &ku, ab + kl + ku, &lda, ipiv, &nt, info);
    });
    register_factor("one/dgbtrf/f07bdmn", [](int m, int n, int kl, int ku, double* ab, int ldab, int* ipiv,
                                             int* info) {
        int nb = 32;
        f07bdmn_(&m, &n, &kl, &ku, ab, &ldab, ipiv, info, &nb);
    });
    register_factor("one/dgbtrf/engine", [](int m, int n, int kl, int ku, double* ab, int ldab, int* ipiv,
                                            int* info) { f07bdfn_(&m, &n, &kl, &ku, ab, &ldab, ipiv, info); });
    register_factor("one/dgbtrf/vendor_same_process",
                    [](int m, int n, int kl, int ku, double* ab, int ldab, int* ipiv, int* info) {
                        qv::vendor::dgbtrf(&m, &n, &kl, &ku, ab, &ldab, ipiv, info);
                    });
    const Factor vendor_lu = [](int m, int n, int kl, int ku, double* ab, int ldab, int* ipiv, int* info) {
        qv::vendor::dgbtrf(&m, &n, &kl, &ku, ab, &ldab, ipiv, info);
    };
    register_solve("all/dgbtrs/f07beyn", vendor_lu,
                   [](const char* t, int n, int kl, int ku, int nrhs, const double* ab, int ldab, const int* ipiv,
                      double* b, int ldb, int* info) {
                       const int nt = omp_get_max_threads();
                       f07beyn_(&nt, t, &n, &kl, &ku, &nrhs, ab, &ldab, ipiv, b, &ldb, info);
                   });
    register_solve("all/dgbtrs/f07bezn", vendor_lu,
                   [](const char* t, int n, int kl, int ku, int nrhs, const double* ab, int ldab, const int* ipiv,
                      double* b, int ldb, int* info) {
                       const int nt = omp_get_max_threads();
                       f07bezn_(&nt, t, &n, &kl, &ku, &nrhs, ab, &ldab, ipiv, b, &ldb, info);
                   });
    return true;
}();
}  // namespace
