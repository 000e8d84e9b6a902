// Step blocks of the parallel packed triangular routines: 32 steps, real and
// complex, whatever the sizes.
#include "qorvex/f07_chol_special.h"

extern "C" void f07gern_(const int*, const int*, const int*, int* nb) { *nb = 32; }
extern "C" void f07gsrn_(const int*, const int*, const int*, int* nb) { *nb = 32; }
