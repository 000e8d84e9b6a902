// Sign transfer of the 1-norm estimators: +A for B >= 0 (both zeros), the
// sign bit of A flipped otherwise, NaN included. Not a copysign: (-3, -1)
// gives +3.
#include "qorvex/services.h"

extern "C" {

double w00aazn_(const double* a, const double* b) { return *b >= 0.0 ? *a : -*a; }

float w00aazm_(const float* a, const float* b) { return *b >= 0.0f ? *a : -*a; }

}  // extern "C"
