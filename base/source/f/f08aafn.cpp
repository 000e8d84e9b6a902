// Real least squares or minimum norm for a full-rank A, by QR or LQ.
#include "f/f08_gels.hpp"

extern "C" void f08aafn_(const char* trans, const int* m, const int* n, const int* nrhs, double* a, const int* lda,
                         double* b, const int* ldb, double* work, const int* lwork, int* info, int) {
    qv::qr::gels(trans, *m, *n, *nrhs, a, *lda, b, *ldb, work, *lwork, info,
                 {"F08AAF/DGELS ", {"F08AEFN", "F08AGFN", "F08AHFN", "F08AKFN"}});
}
