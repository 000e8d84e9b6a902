// Entry, trace layer and hooks of d02bhf: integration until a function
// g(x, y) changes sign.
#include "d/d02bg_failures.hpp"
#include "qorvex/d02_merson.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

constexpr qv::Routine kD02bhf{
    .name = "D02BHF",
    .args = cat(args(sorder(), inout<double>("X"), in<double>("XEND"), in<int>("N"),
                     inout<double>("Y", ext::arg("N")), inout<double>("TOL"), in<int>("IRELAB"), in<double>("HMAX")),
                procedure("FCN"), procedure("G"), args(out<double>("W", ext::arg("N"), ext::val(7))), unused_user(),
                args(errbuf(), ifail())),
    .messages = qv::d02m::bh::Set::messages,
};
}  // namespace

extern "C" {
void d02bhf_fcnh_(qv_proc fcn, const int*, const double* x, const double* y, double* f, int* iuser, double* ruser) {
    qv::hooks::plain<qv_d02bg_fcn>(fcn, x, y, f, iuser, ruser);
}
double d02bhf_gh_(qv_proc g, const int*, const double* x, const double* y, int* iuser, double* ruser) {
    return qv::hooks::plain<qv_d02bh_g>(g, x, y, iuser, ruser);
}

void d02bhft_(const int* sorder, double* x, const double* xend, const int* n, double* y, double* tol, const int* irelab,
              const double* hmax, qv_proc fcn, qv_d02m_fcnh fcnh, qv_proc g, qv_d02m_gh gh, double* w, int* iuser,
              double* ruser, char* eb, int* ie, int eb_len) {
    qv::trace<kD02bhf>(d02bhfn_, sorder, x, xend, n, y, tol, irelab, hmax, fcn, fcnh, g, gh, w, iuser, ruser, eb, ie,
                       eb_len);
}

void d02bhf_(double* x, const double* xend, const int* n, double* y, double* tol, const int* irelab,
             const double* hmax, qv_d02bg_fcn fcn, qv_d02bh_g g, double* w, int* ifail) {
    qv::UnusedUser u;
    qv::entry<kD02bhf>(d02bhft_, ifail, x, xend, n, y, tol, irelab, hmax, reinterpret_cast<qv_proc>(fcn),
                       d02bhf_fcnh_, reinterpret_cast<qv_proc>(g), d02bhf_gh_, w, u.iuser, u.ruser);
}
}  // extern "C"
