// Entries and trace layers of the matrix row and column rankings: one
// description over the element type, the direction and the message set.
#include "m01_routines.hpp"
#include "qorvex/m01.h"

namespace {
using namespace qv::desc;
using qv::ext::max0;
using namespace qv::m01;

template <class T, bool Rows, class Set>
constexpr auto matrix_rank(const char* name, const char* tag, const char* matrix) {
    return qv::Routine{
        .name = name,
        .args = args(sorder(), in<T>(matrix, max0("LDM"), max0("N2")), in<int>("LDM"), in<int>("M1"), in<int>("M2"),
                     in<int>("N1"), in<int>("N2"), letter("ORDER"), out<int>("IRANK", max0(Rows ? "M2" : "N2")),
                     errbuf(), ifail()),
        .messages = Set::messages,
        .tag = tag,
    };
}

constexpr auto kM01def = matrix_rank<double, true, RealRowRankFailures>("M01DEF", "M01DEFTSORDERRMLDMM1M2N1N2", "RM");
constexpr auto kM01dff = matrix_rank<int, true, MatrixRankFailures>("M01DFF", "M01DFFTSORDERIMLDMM1M2N1N2", "IM");
constexpr auto kM01djf = matrix_rank<double, false, MatrixRankFailures>("M01DJF", "M01DJFTSORDERRMLDMM1M2N1N2", "RM");
constexpr auto kM01dkf = matrix_rank<int, false, MatrixRankFailures>("M01DKF", "M01DKFTSORDERIMLDMM1M2N1N2", "IM");
}  // namespace

extern "C" {
void m01deft_(const int* sorder, const double* rm, const int* ldm, const int* m1, const int* m2, const int* n1,
              const int* n2, const char* order, int* irank, char* eb, int* ie, int order_len, int eb_len) {
    qv::trace<kM01def>(m01defn_, sorder, rm, ldm, m1, m2, n1, n2, order, irank, eb, ie, order_len, eb_len);
}
void m01def_(const double* rm, const int* ldm, const int* m1, const int* m2, const int* n1, const int* n2,
             const char* order, int* irank, int* ifail, int order_len) {
    qv::entry<kM01def>(m01deft_, ifail, rm, ldm, m1, m2, n1, n2, order, irank, order_len);
}

void m01dfft_(const int* sorder, const int* im, const int* ldm, const int* m1, const int* m2, const int* n1,
              const int* n2, const char* order, int* irank, char* eb, int* ie, int order_len, int eb_len) {
    qv::trace<kM01dff>(m01dffn_, sorder, im, ldm, m1, m2, n1, n2, order, irank, eb, ie, order_len, eb_len);
}
void m01dff_(const int* im, const int* ldm, const int* m1, const int* m2, const int* n1, const int* n2,
             const char* order, int* irank, int* ifail, int order_len) {
    qv::entry<kM01dff>(m01dfft_, ifail, im, ldm, m1, m2, n1, n2, order, irank, order_len);
}

void m01djft_(const int* sorder, const double* rm, const int* ldm, const int* m1, const int* m2, const int* n1,
              const int* n2, const char* order, int* irank, char* eb, int* ie, int order_len, int eb_len) {
    qv::trace<kM01djf>(m01djfn_, sorder, rm, ldm, m1, m2, n1, n2, order, irank, eb, ie, order_len, eb_len);
}
void m01djf_(const double* rm, const int* ldm, const int* m1, const int* m2, const int* n1, const int* n2,
             const char* order, int* irank, int* ifail, int order_len) {
    qv::entry<kM01djf>(m01djft_, ifail, rm, ldm, m1, m2, n1, n2, order, irank, order_len);
}

void m01dkft_(const int* sorder, const int* im, const int* ldm, const int* m1, const int* m2, const int* n1,
              const int* n2, const char* order, int* irank, char* eb, int* ie, int order_len, int eb_len) {
    qv::trace<kM01dkf>(m01dkfn_, sorder, im, ldm, m1, m2, n1, n2, order, irank, eb, ie, order_len, eb_len);
}
void m01dkf_(const int* im, const int* ldm, const int* m1, const int* m2, const int* n1, const int* n2,
             const char* order, int* irank, int* ifail, int order_len) {
    qv::entry<kM01dkf>(m01dkft_, ifail, im, ldm, m1, m2, n1, n2, order, irank, order_len);
}
}  // extern "C"
