// The band-norm trace layers' storage orders and the entries' ending.
#pragma once
#include <complex>

namespace qv::f16 {

// Runs the band-norm engine on the caller's band storage, or, for SORDER = 2,
// on a scratch copy of the row-major band layout (row i of the matrix in
// column i of AB) made in band storage with leading dimension KL+KU+1. A
// scratch that cannot be had sets IFLAG = 999 and gives 0 without running
// the engine. A row-major LDAB below KL+KU+1 is checked as in band storage
// (IFLAG = -7), before anything is read.
double band_norm_layout(int sorder, const int* inorm, const int* m, const int* n, const int* kl, const int* ku,
                        const double* ab, const int* ldab, int* iflag);
double band_norm_layout(int sorder, const int* inorm, const int* m, const int* n, const int* kl, const int* ku,
                        const std::complex<double>* ab, const int* ldab, int* iflag);

// The entries' ending: IFLAG = 999 is reported (the allocation record, which
// does not stop the process); the value is returned as it is.
double band_norm_finish(const char* name, int iflag, double value);

}  // namespace qv::f16
