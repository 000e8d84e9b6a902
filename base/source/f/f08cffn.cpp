// The real Q with orthonormal columns of a QL factorisation, blocked.
#include "f/f08_qr_qlrq.hpp"
#include "qorvex/f08_qlrq.h"

extern "C" void f08cffn_(const int* m, const int* n, const int* k, double* a, const int* lda, const double* tau,
                         double* work, const int* lwork, int* info) {
    qv::qr::ql_rq_generate(true, *m, *n, *k, a, *lda, tau, work, *lwork, info,
                           {"F08CFFN", "F08CFF/DORGQL", "F08CFZ/DORG2L"});
}
