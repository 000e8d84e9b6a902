// erfc(x).
#include "qorvex/s.h"
#include "s/s15_erf.hpp"

extern "C" double s15adfn_(const double* x) { return qv::s15::erfc(*x); }
