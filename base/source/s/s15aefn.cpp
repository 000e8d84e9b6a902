// erf(x).
#include "qorvex/s.h"
#include "s/s15_erf.hpp"

extern "C" double s15aefn_(const double* x) { return qv::s15::erf(*x); }
