// The Fresnel integral S(x).
#include "qorvex/s.h"
#include "s/s20_fresnel.hpp"

extern "C" double s20acfn_(const double* x) { return qv::s20::fresnel_s(*x); }
