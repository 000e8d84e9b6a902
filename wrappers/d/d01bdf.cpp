// Entry, trace layer and hook of d01bdf (non-adaptive quadrature; no IFAIL).
#include "qorvex/d01_rules.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;

constexpr qv::Routine kD01bdf{
    .name = "D01BDF",
    .args = cat(procedure("F"),
                args(in<double>("A"), in<double>("B"), in<double>("EPSABS"), in<double>("EPSREL"),
                     out<double>("RESULT"), out<double>("ABSERR")),
                unused_user()),
};
}  // namespace

extern "C" {
double d01bdf_fh_(qv_proc f, const double* x, int* iuser, double* ruser) {
    return qv::hooks::plain<qv_d01_rfun>(f, x, iuser, ruser);
}

void d01bdft_(qv_proc f, qv_d01_rhook hook, const double* a, const double* b, const double* epsabs,
              const double* epsrel, double* result, double* abserr, int* iuser, double* ruser) {
    qv::trace<kD01bdf>(d01bdfn_, f, hook, a, b, epsabs, epsrel, result, abserr, iuser, ruser);
}

void d01bdf_(qv_d01_rfun f, const double* a, const double* b, const double* epsabs, const double* epsrel,
             double* result, double* abserr) {
    qv::UnusedUser u;
    d01bdft_(reinterpret_cast<qv_proc>(f), d01bdf_fh_, a, b, epsabs, epsrel, result, abserr, u.iuser, u.ruser);
}
}  // extern "C"
