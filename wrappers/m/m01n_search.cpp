// Entries and trace layers of the binary searches (functions: the index is
// their value, logged first on exit).
#include "m01_routines.hpp"
#include "qorvex/m01.h"

namespace {
using namespace qv::desc;
using qv::ext::max0;
using namespace qv::m01;

constexpr qv::Routine kM01naf{
    .name = "M01NAF",
    .args = args(in<qv::logical>("VALID"), in<double>("RV", max0("M2")), in<int>("M1"), in<int>("M2"),
                 in<double>("ITEM"), errbuf(), ifail()),
    .messages = RealSearchFailures::messages,
    .value = qv::Kind::Int,
};
constexpr qv::Routine kM01nbf{
    .name = "M01NBF",
    .args = args(in<qv::logical>("VALID"), in<int>("IV", max0("M2")), in<int>("M1"), in<int>("M2"), in<int>("ITEM"),
                 errbuf(), ifail()),
    .messages = IntSearchFailures::messages,
    .value = qv::Kind::Int,
};
constexpr qv::Routine kM01ncf{
    .name = "M01NCF",
    .args = args(in<qv::logical>("VALID"), in<char>("CH", max0("M2")), in<int>("M1"), in<int>("M2"),
                 in<char>("ITEM"), errbuf(), ifail()),
    .messages = CharSearchFailures::messages,
    .value = qv::Kind::Int,
};
}  // namespace

extern "C" {
int m01naft_(const qv_logical* valid, const double* rv, const int* m1, const int* m2, const double* item, char* eb,
             int* ie, int eb_len) {
    return qv::trace<kM01naf>(m01nafn_, valid, rv, m1, m2, item, eb, ie, eb_len);
}
int m01naf_(const qv_logical* valid, const double* rv, const int* m1, const int* m2, const double* item,
            int* ifail) {
    return qv::entry<kM01naf>(m01naft_, ifail, valid, rv, m1, m2, item);
}

int m01nbft_(const qv_logical* valid, const int* iv, const int* m1, const int* m2, const int* item, char* eb,
             int* ie, int eb_len) {
    return qv::trace<kM01nbf>(m01nbfn_, valid, iv, m1, m2, item, eb, ie, eb_len);
}
int m01nbf_(const qv_logical* valid, const int* iv, const int* m1, const int* m2, const int* item, int* ifail) {
    return qv::entry<kM01nbf>(m01nbft_, ifail, valid, iv, m1, m2, item);
}

int m01ncft_(const qv_logical* valid, const char* ch, const int* m1, const int* m2, const char* item, char* eb,
             int* ie, int ch_len, int item_len, int eb_len) {
    return qv::trace<kM01ncf>(m01ncfn_, valid, ch, m1, m2, item, eb, ie, ch_len, item_len, eb_len);
}
int m01ncf_(const qv_logical* valid, const char* ch, const int* m1, const int* m2, const char* item, int* ifail,
            int ch_len, int item_len) {
    return qv::entry<kM01ncf>(m01ncft_, ifail, valid, ch, m1, m2, item, ch_len, item_len);
}
}  // extern "C"
