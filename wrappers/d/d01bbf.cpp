// Entry and trace layer of d01bbf (weights and abscissae of a stored
// Gaussian rule). The entry asks the caller's selector for the rule code once.
#include "d/d01_rules_failures.hpp"
#include "qorvex/d01_rules.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

constexpr qv::Routine kD01bbf{
    .name = "D01BBF",
    .args = args(in<int>("IQF"), in<double>("A"), in<double>("B"), in<int>("ITYPE"), in<int>("N"),
                 out<double>("WEIGHT", ext::max0("N")), out<double>("ABSCIS", ext::max0("N")), errbuf(), ifail()),
    .messages = qv::d01::bb::Set::messages,
};
}  // namespace

extern "C" {
void d01bbft_(const int* iqf, const double* a, const double* b, const int* itype, const int* n, double* weight,
              double* abscis, char* eb, int* ie, int eb_len) {
    qv::trace<kD01bbf>(d01bbfn_, iqf, a, b, itype, n, weight, abscis, eb, ie, eb_len);
}

void d01bbf_(qv_d01_rule rule, const double* a, const double* b, const int* itype, const int* n, double* weight,
             double* abscis, int* ifail) {
    int iqf = 0;
    rule(&iqf);
    qv::entry<kD01bbf>(d01bbft_, ifail, &iqf, a, b, itype, n, weight, abscis);
}
}  // extern "C"
