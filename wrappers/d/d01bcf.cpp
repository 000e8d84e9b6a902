// Entry and trace layer of d01bcf (Gaussian rules by recurrence).
#include "d/d01_rules_failures.hpp"
#include "qorvex/d01_rules.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

constexpr qv::Routine kD01bcf{
    .name = "D01BCF",
    .args = args(in<int>("ITYPE"), in<double>("A"), in<double>("B"), in<double>("C"), in<double>("D"), in<int>("N"),
                 out<double>("WEIGHT", ext::max0("N")), out<double>("ABSCIS", ext::max0("N")), errbuf(), ifail()),
    .messages = qv::d01::bc::Set::messages,
};
}  // namespace

extern "C" {
void d01bcft_(const int* itype, const double* a, const double* b, const double* c, const double* d, const int* n,
              double* weight, double* abscis, char* eb, int* ie, int eb_len) {
    qv::trace<kD01bcf>(d01bcfn_, itype, a, b, c, d, n, weight, abscis, eb, ie, eb_len);
}

void d01bcf_(const int* itype, const double* a, const double* b, const double* c, const double* d, const int* n,
             double* weight, double* abscis, int* ifail) {
    qv::entry<kD01bcf>(d01bcft_, ifail, itype, a, b, c, d, n, weight, abscis);
}
}  // extern "C"
