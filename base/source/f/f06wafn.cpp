// Norm of a real symmetric matrix in rectangular full packed storage (DLANSF).
#include "f06_rfp_norm.hpp"
#include "qorvex/f06_rfp.h"

extern "C" double f06wafn_(const char* norm, const char* transr, const char* uplo, const int* n, const double* a,
                           double* work, int, int, int) {
    return qv::rfp::norm<double>(norm, transr, uplo, *n, a, work);
}
