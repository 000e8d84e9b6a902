// Complex tridiagonal simple driver (ZGTSV): elimination and back substitution in place.
#include "f/f07_band_tridiag.hpp"
#include "qorvex/f07_band.h"

extern "C" void f07cnfn_(const int* n, const int* nrhs, qv_complex* dl, qv_complex* d, qv_complex* du, qv_complex* b, const int* ldb, int* info) {
    qv::band::tri_driver(*n, *nrhs, dl, d, du, b, *ldb, info, "F07CNF/ZGTSV ");
}
