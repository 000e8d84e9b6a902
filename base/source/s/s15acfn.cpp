// The upper normal tail Q(x) = erfc(x/sqrt 2)/2.
#include "qorvex/s.h"
#include "s/s15_erf.hpp"

extern "C" double s15acfn_(const double* x) { return qv::s15::normal_upper(*x); }
