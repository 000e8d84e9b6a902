// Routines of the frame and of the real kernels that these kernels call,
// declared here until their own headers carry them.
#pragma once
extern "C" {
void f06aatn_(const char* name, const char* value, int name_len, int value_len);
void f06aaun_(const char* name, char* value, int name_len, int value_len);
void p01abzn_();
double f06bmfn_(const double* scal, const double* ssq);
void f06fjfn_(const int* n, const double* x, const int* incx, double* scal, double* sumsq);
void w06cazn_(const int* m, const int* n, const int* kl, const int* ku, const double* ab, const int* ldab, double* b);
void w06cczn_(const int* m, const int* n, const int* kl, const int* ku, const std::complex<double>* ab,
              const int* ldab, std::complex<double>* b);
}
