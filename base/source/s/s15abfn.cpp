// The cumulative standard normal distribution P(x) = erfc(-x/sqrt 2)/2.
#include "qorvex/s.h"
#include "s/s15_erf.hpp"

extern "C" double s15abfn_(const double* x) { return qv::s15::normal_lower(*x); }
