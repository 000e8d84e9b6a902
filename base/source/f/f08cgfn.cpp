// Multiplies by the real Q of a QL factorisation, blocked.
#include "f/f08_qr_qlrq.hpp"
#include "qorvex/f08_qlrq.h"

extern "C" void f08cgfn_(const char* side, const char* trans, const int* m, const int* n, const int* k, double* a,
                         const int* lda, const double* tau, double* c, const int* ldc, double* work, const int* lwork,
                         int* info, int, int) {
    qv::qr::ql_rq_multiply(true, side, trans, *m, *n, *k, a, *lda, tau, c, *ldc, work, *lwork, info,
                           {"F08CGFN", "F08CGF/DORMQL", "F08CGZ/DORM2L"});
}
