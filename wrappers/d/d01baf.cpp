// Entry, trace layer and hook of d01baf (a stored Gaussian rule applied to
// FUN). The entry asks the caller's selector for the rule code once.
#include "d/d01_rules_failures.hpp"
#include "qorvex/d01_rules.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;

constexpr qv::Routine kD01baf{
    .name = "D01BAF",
    .args = cat(args(in<int>("IQF"), in<double>("A"), in<double>("B"), in<int>("N")), procedure("FUN"),
                unused_user(), args(errbuf(), ifail())),
    .messages = qv::d01::ba::Set::messages,
    .value = qv::Kind::Real,
};
}  // namespace

extern "C" {
double d01baf_funh_(qv_proc f, const double* x, int* iuser, double* ruser) {
    return qv::hooks::plain<qv_d01_rfun>(f, x, iuser, ruser);
}

double d01baft_(const int* iqf, const double* a, const double* b, const int* n, qv_proc fun, qv_d01_rhook hook,
                int* iuser, double* ruser, char* eb, int* ie, int eb_len) {
    return qv::trace<kD01baf>(d01bafn_, iqf, a, b, n, fun, hook, iuser, ruser, eb, ie, eb_len);
}

double d01baf_(qv_d01_rule rule, const double* a, const double* b, const int* n, qv_d01_rfun fun, int* ifail) {
    int iqf = 0;
    rule(&iqf);
    qv::UnusedUser u;
    return qv::entry<kD01baf>(d01baft_, ifail, &iqf, a, b, n, reinterpret_cast<qv_proc>(fun), d01baf_funh_, u.iuser,
                              u.ruser);
}
}  // extern "C"
