// Real QL factorisation, blocked.
#include "f/f08_qr_qlrq.hpp"
#include "qorvex/f08_qlrq.h"

extern "C" void f08cefn_(const int* m, const int* n, double* a, const int* lda, double* tau, double* work,
                         const int* lwork, int* info) {
    qv::qr::ql_rq_factor(true, *m, *n, a, *lda, tau, work, *lwork, info,
                         {"F08CEFN", "F08CEF/DGEQLF", "F08CEZ/DGEQL2"});
}
