// Complex B := A over the part MATRIX selects (as f06qffn).
#include "f06_matrix_copy.hpp"
#include "qorvex/f06_matrix.h"

extern "C" void f06tffn_(const char* matrix, const int* m, const int* n, const qv_complex* a, const int* lda,
                         qv_complex* b, const int* ldb, int matrix_len) {
    qv::f06m::copy_part(matrix, *m, *n, a, *lda, b, *ldb);
}
