// Complex least squares or minimum norm for a full-rank A, by QR or LQ.
#include "f/f08_gels.hpp"

extern "C" void f08anfn_(const char* trans, const int* m, const int* n, const int* nrhs, qv_complex* a,
                         const int* lda, qv_complex* b, const int* ldb, qv_complex* work, const int* lwork, int* info,
                         int) {
    qv::qr::gels(trans, *m, *n, *nrhs, a, *lda, b, *ldb, work, *lwork, info,
                 {"F08ANF/ZGELS ", {"F08ASFN", "F08AUFN", "F08AVFN", "F08AXFN"}});
}
