// The empty routines the solvers accept in place of a user routine: the
// constraint routine of a problem without nonlinear constraints and the
// Hessian product of a problem without a Hessian. Neither reads or writes
// anything.
#include "qorvex/e04_options.h"

extern "C" {

void e04udmn_(int*, const int*, const int*, const int*, const int*, const double*, double*, double*, const int*,
              int*, double*) {}

void e04nshn_(const int*, const double*, double*, const int*, char*, const int*, int*, const int*, double*,
              const int*, int) {}

}  // extern "C"
