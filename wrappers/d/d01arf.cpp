// Entry, trace layer and hook of d01arf (Patterson rules with a Legendre
// expansion for indefinite integrals).
#include "d/d01_rules_failures.hpp"
#include "qorvex/d01_rules.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

constexpr qv::Routine kD01arf{
    .name = "D01ARF",
    .args = cat(args(in<double>("A"), in<double>("B")), procedure("FUN"),
                args(in<double>("RELACC"), in<double>("ABSACC"), in<int>("MAXRUL"), in<int>("IPARM"),
                     out<double>("ACC"), out<double>("ANS"), out<int>("N"), inout<double>("ALPHA", ext::val(390))),
                unused_user(), args(errbuf(), ifail())),
    .messages = qv::d01::ar::Set::messages,
};
}  // namespace

extern "C" {
double d01arf_funh_(qv_proc f, const double* x, int* iuser, double* ruser) {
    return qv::hooks::plain<qv_d01_rfun>(f, x, iuser, ruser);
}

void d01arft_(const double* a, const double* b, qv_proc fun, qv_d01_rhook hook, const double* relacc,
              const double* absacc, const int* maxrul, const int* iparm, double* acc, double* ans, int* n,
              double* alpha, int* iuser, double* ruser, char* eb, int* ie, int eb_len) {
    qv::trace<kD01arf>(d01arfn_, a, b, fun, hook, relacc, absacc, maxrul, iparm, acc, ans, n, alpha, iuser, ruser,
                       eb, ie, eb_len);
}

void d01arf_(const double* a, const double* b, qv_d01_rfun fun, const double* relacc, const double* absacc,
             const int* maxrul, const int* iparm, double* acc, double* ans, int* n, double* alpha, int* ifail) {
    qv::UnusedUser u;
    qv::entry<kD01arf>(d01arft_, ifail, a, b, reinterpret_cast<qv_proc>(fun), d01arf_funh_, relacc, absacc, maxrul,
                       iparm, acc, ans, n, alpha, u.iuser, u.ruser);
}
}  // extern "C"
