// Step blocks of the parallel band triangular solves: 32 steps real, 64
// complex, whatever the sizes.
#include "qorvex/f07_chol_special.h"

extern "C" void f07hern_(const int*, const int*, const int*, const int*, int* nb) { *nb = 32; }
extern "C" void f07hsrn_(const int*, const int*, const int*, const int*, int* nb) { *nb = 64; }
