// Complex pivoted QR panel with deferred trailing update.
#include "f/f08_qrcp.hpp"

extern "C" void f08btzn_(const int* m, const int* n, const int* offset, const int* nb, int* kb, qv_complex* a,
                         const int* lda, int* jpvt, qv_complex* tau, double* vn1, double* vn2, qv_complex* auxv,
                         qv_complex* f, const int* ldf) {
    *kb = qv::qr::qp_panel(*m, *n, *offset, *nb, a, *lda, jpvt, tau, vn1, vn2, auxv, f, *ldf);
}
