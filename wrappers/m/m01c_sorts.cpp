// Entries and trace layers of the vector sorts.
#include "m01_routines.hpp"
#include "qorvex/m01.h"

namespace {
using namespace qv::desc;
using qv::ext::max0;
using namespace qv::m01;

constexpr qv::Routine kM01caf{
    .name = "M01CAF",
    .args = args(inout<double>("RV", max0("M2")), in<int>("M1"), in<int>("M2"), letter("ORDER"), errbuf(), ifail()),
    .messages = VectorSortFailures::messages,
};
constexpr qv::Routine kM01cbf{
    .name = "M01CBF",
    .args = args(inout<int>("IV", max0("M2")), in<int>("M1"), in<int>("M2"), letter("ORDER"), errbuf(), ifail()),
    .messages = VectorSortFailures::messages,
};
constexpr qv::Routine kM01ccf{
    .name = "M01CCF",
    .args = args(inout<char>("CH", max0("M2")), in<int>("M1"), in<int>("M2"), in<int>("L1"), in<int>("L2"),
                 letter("ORDER"), errbuf(), ifail()),
    .messages = CharSortFailures::messages,
};
}  // namespace

extern "C" {
void m01caft_(double* rv, const int* m1, const int* m2, const char* order, char* eb, int* ie, int order_len,
              int eb_len) {
    qv::trace<kM01caf>(as_subroutine<m01cafn_>, rv, m1, m2, order, eb, ie, order_len, eb_len);
}
void m01caf_(double* rv, const int* m1, const int* m2, const char* order, int* ifail, int order_len) {
    qv::entry<kM01caf>(m01caft_, ifail, rv, m1, m2, order, order_len);
}

void m01cbft_(int* iv, const int* m1, const int* m2, const char* order, char* eb, int* ie, int order_len,
              int eb_len) {
    qv::trace<kM01cbf>(as_subroutine<m01cbfn_>, iv, m1, m2, order, eb, ie, order_len, eb_len);
}
void m01cbf_(int* iv, const int* m1, const int* m2, const char* order, int* ifail, int order_len) {
    qv::entry<kM01cbf>(m01cbft_, ifail, iv, m1, m2, order, order_len);
}

void m01ccft_(char* ch, const int* m1, const int* m2, const int* l1, const int* l2, const char* order, char* eb,
              int* ie, int ch_len, int order_len, int eb_len) {
    qv::trace<kM01ccf>(as_subroutine<m01ccfn_>, ch, m1, m2, l1, l2, order, eb, ie, ch_len, order_len, eb_len);
}
void m01ccf_(char* ch, const int* m1, const int* m2, const int* l1, const int* l2, const char* order, int* ifail,
             int ch_len, int order_len) {
    qv::entry<kM01ccf>(m01ccft_, ifail, ch, m1, m2, l1, l2, order, ch_len, order_len);
}
}  // extern "C"
