// Entries and trace layers of the rearrangements by ranks.
#include "m01_routines.hpp"
#include "qorvex/m01.h"

namespace {
using namespace qv::desc;
using qv::ext::max0;
using namespace qv::m01;

constexpr qv::Routine kM01eaf{
    .name = "M01EAF",
    .args = args(inout<double>("RV", max0("M2")), in<int>("M1"), in<int>("M2"), in<int>("IRANK", max0("M2")),
                 errbuf(), ifail()),
    .messages = RearrangeFailures::messages,
    .tag = "M01EAFTRVM1M2IRANK",
};
constexpr qv::Routine kM01ebf{
    .name = "M01EBF",
    .args = args(inout<int>("IV", max0("M2")), in<int>("M1"), in<int>("M2"), in<int>("IRANK", max0("M2")),
                 errbuf(), ifail()),
    .messages = RearrangeFailures::messages,
    .tag = "M01EBFTIVM1M2IRANK",
};
constexpr qv::Routine kM01ecf{
    .name = "M01ECF",
    .args = args(inout<char>("CH", max0("M2")), in<int>("M1"), in<int>("M2"), in<int>("IRANK", max0("M2")),
                 errbuf(), ifail()),
    .messages = CharRearrangeFailures::messages,
    .tag = "M01ECFTCHM1M2IRANK",
};
constexpr qv::Routine kM01edf{
    .name = "M01EDF",
    .args = args(inout<std::complex<double>>("CV", max0("M2")), in<int>("M1"), in<int>("M2"),
                 in<int>("IRANK", max0("M2")), errbuf(), ifail()),
    .messages = RearrangeFailures::messages,
    .tag = "M01EDFTCVM1M2IRANK",
};
}  // namespace

extern "C" {
void m01eaft_(double* rv, const int* m1, const int* m2, int* irank, char* eb, int* ie, int eb_len) {
    qv::trace<kM01eaf>(m01eafn_, rv, m1, m2, irank, eb, ie, eb_len);
}
void m01eaf_(double* rv, const int* m1, const int* m2, int* irank, int* ifail) {
    qv::entry<kM01eaf>(m01eaft_, ifail, rv, m1, m2, irank);
}

void m01ebft_(int* iv, const int* m1, const int* m2, int* irank, char* eb, int* ie, int eb_len) {
    qv::trace<kM01ebf>(m01ebfn_, iv, m1, m2, irank, eb, ie, eb_len);
}
void m01ebf_(int* iv, const int* m1, const int* m2, int* irank, int* ifail) {
    qv::entry<kM01ebf>(m01ebft_, ifail, iv, m1, m2, irank);
}

void m01ecft_(char* ch, const int* m1, const int* m2, int* irank, char* eb, int* ie, int ch_len, int eb_len) {
    qv::trace<kM01ecf>(m01ecfn_, ch, m1, m2, irank, eb, ie, ch_len, eb_len);
}
void m01ecf_(char* ch, const int* m1, const int* m2, int* irank, int* ifail, int ch_len) {
    qv::entry<kM01ecf>(m01ecft_, ifail, ch, m1, m2, irank, ch_len);
}

void m01edft_(qv_complex* cv, const int* m1, const int* m2, int* irank, char* eb, int* ie, int eb_len) {
    qv::trace<kM01edf>(m01edfn_, cv, m1, m2, irank, eb, ie, eb_len);
}
void m01edf_(qv_complex* cv, const int* m1, const int* m2, int* irank, int* ifail) {
    qv::entry<kM01edf>(m01edft_, ifail, cv, m1, m2, irank);
}
}  // extern "C"
