// Ranks the columns N1:N2 of the real matrix RM by their rows M1:M2,
// lexicographically; equal keys keep their index order.
#include "m/m01_matrix_rank.hpp"
#include "qorvex/m01.h"

extern "C" void m01djfn_(const double* m, const int* ldm, const int* m1, const int* m2, const int* n1, const int* n2,
                         const char* order, int* irank, char* errbuf, int* ierr, int order_len, int errbuf_len) {
    using namespace qv::m01;
    rank_matrix<double, false, MatrixRankFailures, kM1M2>(m, ldm, m1, m2, n1, n2, order, irank, errbuf, ierr, order_len, errbuf_len);
}
