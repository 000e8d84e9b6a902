// The complex Q with orthonormal rows of an RQ factorisation, blocked.
#include "f/f08_qr_qlrq.hpp"
#include "qorvex/f08_qlrq.h"

extern "C" void f08cwfn_(const int* m, const int* n, const int* k, qv_complex* a, const int* lda,
                         const qv_complex* tau, qv_complex* work, const int* lwork, int* info) {
    qv::qr::ql_rq_generate(false, *m, *n, *k, a, *lda, tau, work, *lwork, info,
                           {"F08CWFN", "F08CWF/ZUNGRQ", "F08CWZ/ZUNGR2"});
}
