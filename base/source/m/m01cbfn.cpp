// Sorts IV(M1:M2) in ascending or descending order: the parallel merge sort
// over a workspace of M2 integers, or the serial sort in place when none can
// be had.
#include "m/m01_vector.hpp"
#include "qorvex/m01.h"

extern "C" int m01cbfn_(int* iv, const int* m1, const int* m2, const char* order, char* errbuf, int* ierr,
                        int order_len, int errbuf_len) {
    return qv::m01::sort_vector(iv, m1, m2, order, errbuf, ierr, order_len, errbuf_len, m01cbyn_);
}
