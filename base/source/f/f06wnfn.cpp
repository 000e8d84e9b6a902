// Norm of a complex Hermitian matrix in rectangular full packed storage (ZLANHF).
#include "f06_rfp_norm.hpp"
#include "qorvex/f06_rfp.h"

extern "C" double f06wnfn_(const char* norm, const char* transr, const char* uplo, const int* n, const qv_complex* a,
                           double* work, int, int, int) {
    return qv::rfp::norm<qv_complex>(norm, transr, uplo, *n, a, work);
}
