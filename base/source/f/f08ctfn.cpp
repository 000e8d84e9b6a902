// The complex Q with orthonormal columns of a QL factorisation, blocked.
#include "f/f08_qr_qlrq.hpp"
#include "qorvex/f08_qlrq.h"

extern "C" void f08ctfn_(const int* m, const int* n, const int* k, qv_complex* a, const int* lda,
                         const qv_complex* tau, qv_complex* work, const int* lwork, int* info) {
    qv::qr::ql_rq_generate(true, *m, *n, *k, a, *lda, tau, work, *lwork, info,
                           {"F08CTFN", "F08CTF/ZUNGQL", "F08CTZ/ZUNG2L"});
}
