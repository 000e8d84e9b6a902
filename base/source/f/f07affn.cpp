// Equilibration: row and column scale factors of a general matrix, and the
// appliers that scale it when the factors are worth it.
#include "f/f07_lu_drv.hpp"
#include "qorvex/f07_lu.h"

extern "C" {

void f07affn_(const int* m, const int* n, const double* a, const int* lda, double* r, double* c, double* rowcnd,
              double* colcnd, double* amax, int* info) {
    qv::lu::drv::equilibrate(*m, *n, a, *lda, r, c, rowcnd, colcnd, amax, info, "F07AFF/DGEEQU");
}

void f07atfn_(const int* m, const int* n, const qv_complex* a, const int* lda, double* r, double* c, double* rowcnd,
              double* colcnd, double* amax, int* info) {
    qv::lu::drv::equilibrate(*m, *n, a, *lda, r, c, rowcnd, colcnd, amax, info, "F07ATF/ZGEEQU");
}

void f07abzn_(const int* m, const int* n, double* a, const int* lda, const double* r, const double* c,
              const double* rowcnd, const double* colcnd, const double* amax, char* equed, int /*equed_len*/) {
    qv::lu::drv::apply_scaling(*m, *n, a, *lda, r, c, *rowcnd, *colcnd, *amax, equed);
}

void f07apzn_(const int* m, const int* n, qv_complex* a, const int* lda, const double* r, const double* c,
              const double* rowcnd, const double* colcnd, const double* amax, char* equed, int /*equed_len*/) {
    qv::lu::drv::apply_scaling(*m, *n, a, *lda, r, c, *rowcnd, *colcnd, *amax, equed);
}

}  // extern "C"
