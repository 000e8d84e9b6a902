// The Fresnel integral C(x).
#include "qorvex/s.h"
#include "s/s20_fresnel.hpp"

extern "C" double s20adfn_(const double* x) { return qv::s20::fresnel_c(*x); }
