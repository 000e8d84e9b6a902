// Real pivoted QR panel with deferred trailing update.
#include "f/f08_qrcp.hpp"

extern "C" void f08bfzn_(const int* m, const int* n, const int* offset, const int* nb, int* kb, double* a,
                         const int* lda, int* jpvt, double* tau, double* vn1, double* vn2, double* auxv, double* f,
                         const int* ldf) {
    *kb = qv::qr::qp_panel(*m, *n, *offset, *nb, a, *lda, jpvt, tau, vn1, vn2, auxv, f, *ldf);
}
