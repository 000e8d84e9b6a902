// Real band scaling step (DLAQGB).
#include "f/f07_band_general.hpp"
#include "qorvex/f07_band.h"

extern "C" void f07bbzn_(const int* m, const int* n, const int* kl, const int* ku, double* ab, const int* ldab, const double* r, const double* c, const double* rowcnd, const double* colcnd, const double* amax, char* equed, int) {
    qv::band::band_scale(*m, *n, *kl, *ku, ab, *ldab, r, c, *rowcnd, *colcnd, *amax, equed);
}
