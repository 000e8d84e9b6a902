// Ranks IV(M1:M2) in ascending or descending order; equal values keep their
// input order.
#include "m/m01_vector.hpp"
#include "qorvex/m01.h"

extern "C" void m01dbfn_(const int* iv, const int* m1, const int* m2, const char* order, int* irank, char* errbuf,
                         int* ierr, int order_len, int errbuf_len) {
    qv::m01::rank_vector(iv, m1, m2, order, irank, errbuf, ierr, order_len, errbuf_len);
}
