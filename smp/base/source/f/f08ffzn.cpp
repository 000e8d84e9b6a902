// The library's own threaded forming of the reduction's Q (upper layout,
// vectors pre-arranged as the published DORGTR moves them): the scratch is
// taken and released inside the routine's named critical sections; without
// it the serial QL forming does the work. WORK(2) tells which path ran.
#include <cstddef>

#include "f/f08_qr_par_smp.hpp"
#include "qorvex/f08_qlrq.h"
#include "qorvex/f08_symtrd.h"
#include "qorvex/services.h"

extern "C" void f08ffzn_(const int* n, double* a, const int* lda, const double* tau, double* work, const int* lwork,
                         int* info) {
    int nth = std::max(1, w01aazn_()), par = 0, nb = 0;
    f08ffrn_(&par, n, &nth, &nb);
    void* scratch = nullptr;
#pragma omp critical(qorvex_f08ffzn_cs1)
    {
        if (par != 0) {
            const long long count = static_cast<long long>(nb) * nb * (2LL * nth + 1);
            scratch = qv::qr::par::scratch_alloc(count > 0 ? static_cast<std::size_t>(count) * 8 : 1);
        }
    }
    if (scratch != nullptr) {
        double* s = static_cast<double*>(scratch);
        const std::size_t nb2 = static_cast<std::size_t>(nb) * nb;
        f08ffwn_(n, a, lda, tau, work, lwork, info, &nth, &nb, s, s + nb2, s + nb2 * (nth + 1));
        if (*lwork >= 2) work[1] = 1.0;
    } else {
        // An empty Q needs no forming: the serial path returns as the
        // threaded one does instead of handing the QL routine an order of -1.
        if (*n <= 0) {
            work[0] = 0.0;
        } else {
            const int k = *n - 1;
            f08cffn_(&k, &k, &k, a, lda, tau, work, lwork, info);
        }
        if (*lwork >= 2) work[1] = 0.5;
    }
#pragma omp critical(qorvex_f08ffzn_cs2)
    {
        if (par != 0) qv::qr::par::scratch_free(scratch);
    }
}
