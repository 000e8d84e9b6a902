// Engine of f04ycf: checks N on every call, then runs the real estimator.
#include "qorvex/f06_matrix.h"
#include "f/f04_failures.hpp"
#include "qv/record.hpp"

extern "C" void f04ycfn_(int* icase, const int* n, double* x, double* estnrm, double* work, int* iwork, int* iwsav,
                         char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<qv::estimate::EstimatorFailures> rec(errbuf, errbuf_len, ierr);
    if (*n < 1) {
        *icase = 0;
        return rec.fail<qv::estimate::kOrder>(*n);
    }
    f04yczn_(icase, n, x, estnrm, work, iwork, iwsav);
}
