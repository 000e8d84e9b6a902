// Complex band equilibration (ZGBEQU), sizes |Re| + |Im|.
#include "f/f07_band_general.hpp"
#include "qorvex/f07_band.h"

extern "C" void f07btfn_(const int* m, const int* n, const int* kl, const int* ku, const qv_complex* ab, const int* ldab, double* r, double* c, double* rowcnd, double* colcnd, double* amax, int* info) {
    qv::band::band_equilibrate(*m, *n, *kl, *ku, ab, *ldab, r, c, rowcnd, colcnd, amax, info, "F07BTF/ZGBEQU");
}
