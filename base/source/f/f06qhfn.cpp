// The part of A that MATRIX selects ('G', 'U' or 'L'; any other letter does
// nothing) := CON, then its diagonal := DIAG unless DIAG equals CON.
#include "f06_matrix_copy.hpp"
#include "qorvex/f06_matrix.h"

extern "C" void f06qhfn_(const char* matrix, const int* m, const int* n, const double* con, const double* diag,
                         double* a, const int* lda, int matrix_len) {
    qv::f06m::set_part(matrix, *m, *n, *con, *diag, a, *lda);
}
