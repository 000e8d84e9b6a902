// Entries and trace layers of the single-sequence transforms, in place and
// with a work array, and of the conjugations.
#include "c/c06_failures.hpp"
#include "qorvex/c06.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
using qv::ext::max0;
using qv::c06::ConjugateFailures;
using qv::c06::TransformFailures;

// One sequence X(N) in place: c06eaf, c06ebf and the conjugation c06gbf.
template <class Set>
constexpr qv::Routine<4, Set::messages.size()> one_array(const char* name, const char* x) {
    return {.name = name,
            .args = args(inout<double>(x, max0("N")), in<int>("N"), errbuf(), ifail()),
            .messages = Set::messages};
}

constexpr auto kC06eaf = one_array<TransformFailures>("C06EAF", "X");
constexpr auto kC06ebf = one_array<TransformFailures>("C06EBF", "X");
constexpr auto kC06gbf = one_array<ConjugateFailures>("C06GBF", "X");
constexpr auto kC06gcf = one_array<ConjugateFailures>("C06GCF", "Y");

constexpr qv::Routine kC06ecf{
    .name = "C06ECF",
    .args = args(inout<double>("X", max0("N")), inout<double>("Y", max0("N")), in<int>("N"), errbuf(), ifail()),
    .messages = TransformFailures::messages,
};
constexpr qv::Routine kC06faf{
    .name = "C06FAF",
    .args = args(inout<double>("X", max0("N")), in<int>("N"), out<double>("WORK", max0("N")), errbuf(), ifail()),
    .messages = TransformFailures::messages,
};
constexpr qv::Routine kC06fbf{
    .name = "C06FBF",
    .args = args(inout<double>("X", max0("N")), in<int>("N"), out<double>("WORK", max0("N")), errbuf(), ifail()),
    .messages = TransformFailures::messages,
};
constexpr qv::Routine kC06fcf{
    .name = "C06FCF",
    .args = args(inout<double>("X", max0("N")), inout<double>("Y", max0("N")), in<int>("N"),
                 out<double>("WORK", max0("N")), errbuf(), ifail()),
    .messages = TransformFailures::messages,
};
}  // namespace

extern "C" {

void c06eaft_(double* x, const int* n, char* eb, int* ie, int eb_len) {
    qv::trace<kC06eaf>(c06eafn_, x, n, eb, ie, eb_len);
}
void c06eaf_(double* x, const int* n, int* ifail) { qv::entry<kC06eaf>(c06eaft_, ifail, x, n); }

void c06ebft_(double* x, const int* n, char* eb, int* ie, int eb_len) {
    qv::trace<kC06ebf>(c06ebfn_, x, n, eb, ie, eb_len);
}
void c06ebf_(double* x, const int* n, int* ifail) { qv::entry<kC06ebf>(c06ebft_, ifail, x, n); }

void c06ecft_(double* x, double* y, const int* n, char* eb, int* ie, int eb_len) {
    qv::trace<kC06ecf>(c06ecfn_, x, y, n, eb, ie, eb_len);
}
void c06ecf_(double* x, double* y, const int* n, int* ifail) { qv::entry<kC06ecf>(c06ecft_, ifail, x, y, n); }

void c06faft_(double* x, const int* n, double* work, char* eb, int* ie, int eb_len) {
    qv::trace<kC06faf>(c06fafn_, x, n, work, eb, ie, eb_len);
}
void c06faf_(double* x, const int* n, double* work, int* ifail) {
    qv::entry<kC06faf>(c06faft_, ifail, x, n, work);
}

void c06fbft_(double* x, const int* n, double* work, char* eb, int* ie, int eb_len) {
    qv::trace<kC06fbf>(c06fbfn_, x, n, work, eb, ie, eb_len);
}
void c06fbf_(double* x, const int* n, double* work, int* ifail) {
    qv::entry<kC06fbf>(c06fbft_, ifail, x, n, work);
}

void c06fcft_(double* x, double* y, const int* n, double* work, char* eb, int* ie, int eb_len) {
    qv::trace<kC06fcf>(c06fcfn_, x, y, n, work, eb, ie, eb_len);
}
void c06fcf_(double* x, double* y, const int* n, double* work, int* ifail) {
    qv::entry<kC06fcf>(c06fcft_, ifail, x, y, n, work);
}

void c06gbft_(double* x, const int* n, char* eb, int* ie, int eb_len) {
    qv::trace<kC06gbf>(c06gbfn_, x, n, eb, ie, eb_len);
}
void c06gbf_(double* x, const int* n, int* ifail) { qv::entry<kC06gbf>(c06gbft_, ifail, x, n); }

void c06gcft_(double* y, const int* n, char* eb, int* ie, int eb_len) {
    qv::trace<kC06gcf>(c06gcfn_, y, n, eb, ie, eb_len);
}
void c06gcf_(double* y, const int* n, int* ifail) { qv::entry<kC06gcf>(c06gcft_, ifail, y, n); }

}  // extern "C"
