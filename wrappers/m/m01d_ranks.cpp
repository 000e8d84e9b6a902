// Entries and trace layers of the vector rankings.
#include "m01_routines.hpp"
#include "qorvex/m01.h"

namespace {
using namespace qv::desc;
using qv::ext::max0;
using namespace qv::m01;

constexpr qv::Routine kM01daf{
    .name = "M01DAF",
    .args = args(in<double>("RV", max0("M2")), in<int>("M1"), in<int>("M2"), letter("ORDER"),
                 out<int>("IRANK", max0("M2")), errbuf(), ifail()),
    .messages = VectorSortFailures::messages,
    .tag = "M01DAFTRVM1M2",
};
constexpr qv::Routine kM01dbf{
    .name = "M01DBF",
    .args = args(in<int>("IV", max0("M2")), in<int>("M1"), in<int>("M2"), letter("ORDER"),
                 out<int>("IRANK", max0("M2")), errbuf(), ifail()),
    .messages = VectorSortFailures::messages,
    .tag = "M01DBFTIVM1M2",
};
constexpr qv::Routine kM01dcf{
    .name = "M01DCF",
    .args = args(in<char>("CH", max0("M2")), in<int>("M1"), in<int>("M2"), in<int>("L1"), in<int>("L2"),
                 letter("ORDER"), out<int>("IRANK", max0("M2")), errbuf(), ifail()),
    .messages = CharSortFailures::messages,
    .tag = "M01DCFTCHM1M2L1L2",
};
}  // namespace

extern "C" {
void m01daft_(const double* rv, const int* m1, const int* m2, const char* order, int* irank, char* eb, int* ie,
              int order_len, int eb_len) {
    qv::trace<kM01daf>(m01dafn_, rv, m1, m2, order, irank, eb, ie, order_len, eb_len);
}
void m01daf_(const double* rv, const int* m1, const int* m2, const char* order, int* irank, int* ifail,
             int order_len) {
    qv::entry<kM01daf>(m01daft_, ifail, rv, m1, m2, order, irank, order_len);
}

void m01dbft_(const int* iv, const int* m1, const int* m2, const char* order, int* irank, char* eb, int* ie,
              int order_len, int eb_len) {
    qv::trace<kM01dbf>(m01dbfn_, iv, m1, m2, order, irank, eb, ie, order_len, eb_len);
}
void m01dbf_(const int* iv, const int* m1, const int* m2, const char* order, int* irank, int* ifail, int order_len) {
    qv::entry<kM01dbf>(m01dbft_, ifail, iv, m1, m2, order, irank, order_len);
}

void m01dcft_(const char* ch, const int* m1, const int* m2, const int* l1, const int* l2, const char* order,
              int* irank, char* eb, int* ie, int ch_len, int order_len, int eb_len) {
    qv::trace<kM01dcf>(m01dcfn_, ch, m1, m2, l1, l2, order, irank, eb, ie, ch_len, order_len, eb_len);
}
void m01dcf_(const char* ch, const int* m1, const int* m2, const int* l1, const int* l2, const char* order,
             int* irank, int* ifail, int ch_len, int order_len) {
    qv::entry<kM01dcf>(m01dcft_, ifail, ch, m1, m2, l1, l2, order, irank, ch_len, order_len);
}
}  // extern "C"
