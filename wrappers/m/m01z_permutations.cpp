// Entries and trace layers of the permutation utilities.
#include "m01_routines.hpp"
#include "qorvex/m01.h"

namespace {
using namespace qv::desc;
using qv::ext::max0;
using namespace qv::m01;

constexpr qv::Routine kM01zaf{
    .name = "M01ZAF",
    .args = args(inout<int>("IPERM", max0("M2")), in<int>("M1"), in<int>("M2"), errbuf(), ifail()),
    .messages = PermutationFailures::messages,
};
constexpr qv::Routine kM01zbf{
    .name = "M01ZBF",
    .args = args(in<int>("IPERM", max0("M2")), in<int>("M1"), in<int>("M2"), errbuf(), ifail()),
    .messages = PermutationFailures::messages,
};
constexpr qv::Routine kM01zcf{
    .name = "M01ZCF",
    .args = args(in<int>("IPERM", max0("M2")), in<int>("M1"), in<int>("M2"), out<int>("ICYCL", max0("M2")),
                 errbuf(), ifail()),
    .messages = PermutationFailures::messages,
};
}  // namespace

extern "C" {
void m01zaft_(int* iperm, const int* m1, const int* m2, char* eb, int* ie, int eb_len) {
    qv::trace<kM01zaf>(as_subroutine<m01zafn_>, iperm, m1, m2, eb, ie, eb_len);
}
void m01zaf_(int* iperm, const int* m1, const int* m2, int* ifail) { qv::entry<kM01zaf>(m01zaft_, ifail, iperm, m1, m2); }

void m01zbft_(int* iperm, const int* m1, const int* m2, char* eb, int* ie, int eb_len) {
    qv::trace<kM01zbf>(m01zbfn_, iperm, m1, m2, eb, ie, eb_len);
}
void m01zbf_(int* iperm, const int* m1, const int* m2, int* ifail) { qv::entry<kM01zbf>(m01zbft_, ifail, iperm, m1, m2); }

void m01zcft_(int* iperm, const int* m1, const int* m2, int* icycl, char* eb, int* ie, int eb_len) {
    qv::trace<kM01zcf>(m01zcfn_, iperm, m1, m2, icycl, eb, ie, eb_len);
}
void m01zcf_(int* iperm, const int* m1, const int* m2, int* icycl, int* ifail) {
    qv::entry<kM01zcf>(m01zcft_, ifail, iperm, m1, m2, icycl);
}
}  // extern "C"
