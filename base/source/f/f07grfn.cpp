// Cholesky factorisation in packed storage, complex.
#include "f/f07_chol_packed.hpp"
#include "qorvex/f07_chol.h"

extern "C" void f07grfn_(const char* uplo, const int* n, qv_complex* ap, int* info, int) {
    constexpr const char* name = "F07GRF/ZPPTRF";
    *info = 0;
    if (!qv::chol::valid_uplo(uplo)) return qv::chol::report(info, name, 1);
    if (*n < 0) return qv::chol::report(info, name, 2);
    *info = qv::chol::packed_factor(qv::chol::is_upper(uplo), *n, reinterpret_cast<qv::chol::cplx*>(ap));
}
