// The real Q with orthonormal rows of an RQ factorisation, blocked.
#include "f/f08_qr_qlrq.hpp"
#include "qorvex/f08_qlrq.h"

extern "C" void f08cjfn_(const int* m, const int* n, const int* k, double* a, const int* lda, const double* tau,
                         double* work, const int* lwork, int* info) {
    qv::qr::ql_rq_generate(false, *m, *n, *k, a, *lda, tau, work, *lwork, info,
                           {"F08CJFN", "F08CJF/DORGRQ", "F08YFY/DORGR2"});
}
