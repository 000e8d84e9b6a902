// Row or column interchanges of a real matrix from a pivot vector of
// integers: SIDE 'L' rows, 'R' columns; TRANS 'N' applies P, 'T' its transpose.
#include "f06_matrix_copy.hpp"
#include "qorvex/f06_matrix.h"

extern "C" void f06qjfn_(const char* side, const char* trans, const int* n, const int* perm, const int* k,
                         double* b, const int* ldb, int side_len, int trans_len) {
    qv::f06m::interchange(side, trans, *n, perm, *k, b, *ldb);
}
