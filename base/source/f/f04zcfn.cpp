// Engine of f04zcf: checks N on every call, then runs the complex estimator.
#include "qorvex/f06_matrix.h"
#include "qv/record.hpp"

extern "C" void f04zcfn_(int* icase, const int* n, qv_complex* x, double* estnrm, qv_complex* work, int* iwsav,
                         char* errbuf, int* ierr, int errbuf_len) {
    qv::Record rec(errbuf, errbuf_len, ierr);
    if (*n < 1) {
        *icase = 0;
        return rec.fail(1, 99999, {*n});
    }
    f04zczn_(icase, n, x, estnrm, work, iwsav);
}
