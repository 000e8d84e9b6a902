// The plan of the threaded forming of the reduction's Q: always threaded,
// blocks of 28 columns up to order 2000 and of 112 beyond.
#include "qorvex/f08_symtrd.h"

extern "C" void f08ffrn_(int* par, const int* n, const int*, int* nb) {
    *par = 1;
    *nb = *n <= 2000 ? 28 : 112;
}
