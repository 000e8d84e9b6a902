#include "qorvex/services.h"

extern "C" {

// Workspace sizes reported in the first element of a real workspace: exact for
// every 32-bit integer; -1 flags a negative count.
double w02aazn_(const int* n) { return *n < 0 ? -1.0 : static_cast<double>(*n); }

}  // extern "C"
