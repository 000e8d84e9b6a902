// Engine of f04zcf: checks N on every call, then runs the complex estimator.
#include "qorvex/f06_matrix.h"
#include "f/f04_failures.hpp"
#include "qv/record.hpp"

extern "C" void f04zcfn_(int* icase, const int* n, qv_complex* x, double* estnrm, qv_complex* work, int* iwsav,
                         char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<qv::estimate::EstimatorFailures> rec(errbuf, errbuf_len, ierr);
    if (*n < 1) {
        *icase = 0;
        return rec.fail<qv::estimate::kOrder>(*n);
    }
    f04zczn_(icase, n, x, estnrm, work, iwsav);
}
