// Complex set of a matrix part and its diagonal (as f06qhfn).
#include "f06_matrix_copy.hpp"
#include "qorvex/f06_matrix.h"

extern "C" void f06thfn_(const char* matrix, const int* m, const int* n, const qv_complex* con,
                         const qv_complex* diag, qv_complex* a, const int* lda, int matrix_len) {
    qv::f06m::set_part(matrix, *m, *n, *con, *diag, a, *lda);
}
