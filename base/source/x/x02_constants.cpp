// Constants and machine parameters of IEEE binary64 (binary32 for the twins),
// as literals: nothing is measured or computed at run time.
#include <cmath>

#include "qorvex/frame.h"

extern "C" {

double x01aafn_(void) { return 3.141592653589793; }        // pi
double x01abfn_(void) { return 0.5772156649015329; }       // Euler's gamma
double x02ahfn_(void) { return 0x1p150; }                  // largest sine/cosine argument
double x02ajfn_(void) { return 0x1p-53; }                  // the rounding unit
double x02akfn_(void) { return 0x1p-1022; }                // smallest normal
double x02alfn_(void) { return 0x1.fffffffffffffp1023; }   // largest finite
double x02amfn_(void) { return 0x1.0000000000001p-1022; }  // safe range: 1/x is finite
double x02anfn_(void) { return 0x1.0000000000001p-1022; }  // the same for complex arithmetic
int x02bbfn_(void) { return 2147483647; }
int x02befn_(void) { return 15; }
int x02bhfn_(void) { return 2; }
int x02bjfn_(void) { return 53; }
int x02bkfn_(void) { return -1021; }
int x02blfn_(void) { return 1024; }
qv_logical x02dafn_(void) { return 1; }
qv_logical x02djfn_(void) { return 1; }

float x02ajen_(void) { return 0x1p-24f; }
float x02aken_(void) { return 0x1p-126f; }
float x02alen_(void) { return 0x1.fffffep127f; }
float x02amen_(void) { return 0x1.000002p-126f; }
float x02anen_(void) { return 0x1.000002p-126f; }
int x02bjen_(void) { return 24; }
int x02bken_(void) { return -125; }
int x02blen_(void) { return 128; }
double x02aezn_(void) { return -708.3964185322641; }      // log(2^-1022)
int x02bezn_(void) { return 16; }

// The optimisers' machine-parameter record: powers of the rounding unit, the
// safe range and the two message units. Lengths are not read.
void x02zaxn_(int* iwork, const int*, double* rwork, const int*) {
    const double eps = x02ajfn_();
    rwork[0] = eps;
    const double mu = x02amfn_();
    rwork[8] = mu;
    rwork[7] = 1.0 / mu;
    rwork[9] = std::sqrt(mu);
    rwork[1] = std::pow(eps, 0.8);
    rwork[2] = std::pow(eps, 0.67);
    rwork[3] = std::pow(eps, 0.5);
    rwork[4] = std::pow(eps, 0.33);
    rwork[5] = std::pow(eps, 0.25);
    rwork[6] = std::pow(eps, 0.2);
    const int get = 0;
    x04abfn_(&get, &iwork[11]);
    x04aafn_(&get, &iwork[498]);
}

// a + b rounded to double at run time: noinline and an opaque operand keep
// the compiler from folding (x + x) - x and similar expressions.
[[gnu::noinline]] double x02zawn_(const double* a, const double* b) {
    double x = *a, y = *b;
    asm volatile("" : "+x"(x), "+x"(y));
    return x + y;
}

qv_logical x02eayn_(const double* x, const double* y) { return *x != *y; }
qv_logical x02eaym_(const float* x, const float* y) { return *x != *y; }
qv_logical x02eazn_(const double* x) { return x02eayn_(x, x); }
qv_logical x02eazm_(const float* x) { return x02eaym_(x, x); }

}  // extern "C"
