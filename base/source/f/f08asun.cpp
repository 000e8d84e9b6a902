// Length of a three-component real vector without overflow.
#include "f/f08_qr_kernels.hpp"
#include "qorvex/f08_qr.h"

extern "C" double f08asun_(const double* x, const double* y, const double* z) { return qv::qr::length3(*x, *y, *z); }
