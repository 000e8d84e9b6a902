// Entry, trace layer and hook of d01fbf (product of one-dimensional rules).
#include "d/d01_rules_failures.hpp"
#include "qorvex/d01_rules.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

constexpr qv::Routine kD01fbf{
    .name = "D01FBF",
    .args = cat(args(in<int>("NDIM"), in<int>("NPTVEC", ext::max0("NDIM")), in<int>("LWA"),
                     in<double>("WEIGHT", ext::max0("LWA")), in<double>("ABSCIS", ext::max0("LWA"))),
                procedure("FUN"), unused_user(), args(errbuf(), ifail())),
    .messages = qv::d01::fb::Set::messages,
    .value = qv::Kind::Real,
};
}  // namespace

extern "C" {
double d01fbf_funh_(qv_proc f, const int* ndim, const double* x, int* iuser, double* ruser) {
    return qv::hooks::plain<qv_d01_nfun>(f, ndim, x, iuser, ruser);
}

double d01fbft_(const int* ndim, const int* nptvec, const int* lwa, const double* weight, const double* abscis,
                qv_proc fun, qv_d01_nhook hook, int* iuser, double* ruser, char* eb, int* ie, int eb_len) {
    return qv::trace<kD01fbf>(d01fbfn_, ndim, nptvec, lwa, weight, abscis, fun, hook, iuser, ruser, eb, ie, eb_len);
}

double d01fbf_(const int* ndim, const int* nptvec, const int* lwa, const double* weight, const double* abscis,
               qv_d01_nfun fun, int* ifail) {
    qv::UnusedUser u;
    return qv::entry<kD01fbf>(d01fbft_, ifail, ndim, nptvec, lwa, weight, abscis, reinterpret_cast<qv_proc>(fun),
                              d01fbf_funh_, u.iuser, u.ruser);
}
}  // extern "C"
