// B := A over the part MATRIX selects: 'U' upper trapezoid, 'L' lower
// trapezoid, anything else the whole M by N rectangle.
#include "f06_matrix_copy.hpp"
#include "qorvex/f06_matrix.h"

extern "C" void f06qffn_(const char* matrix, const int* m, const int* n, const double* a, const int* lda, double* b,
                         const int* ldb, int matrix_len) {
    qv::f06m::copy_part(matrix, *m, *n, a, *lda, b, *ldb);
}
