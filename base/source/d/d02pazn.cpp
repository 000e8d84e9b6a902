// The store that rounds a value to a double. It lives in a file of its own
// so that the step-end test compares a stored sum.
#include "qorvex/d02_merson.h"

extern "C" double d02pazn_(const double* v) {
    volatile double stored = *v;
    return stored;
}
