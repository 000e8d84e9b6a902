// Entry, trace layer and hook of d02bgf: integration until a component of
// the solution reaches a value.
#include "d/d02bg_failures.hpp"
#include "qorvex/d02_merson.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

constexpr qv::Routine kD02bgf{
    .name = "D02BGF",
    .args = cat(args(sorder(), inout<double>("X"), in<double>("XEND"), in<int>("N"),
                     inout<double>("Y", ext::arg("N")), inout<double>("TOL"), in<double>("HMAX"), in<int>("M"),
                     in<double>("VAL")),
                procedure("FCN"), args(out<double>("W", ext::arg("N"), ext::val(10))), unused_user(),
                args(errbuf(), ifail())),
    .messages = qv::d02m::bg::Set::messages,
};
}  // namespace

extern "C" {
void d02bgf_fcnh_(qv_proc fcn, const int*, const double* x, const double* y, double* f, int* iuser, double* ruser) {
    qv::hooks::plain<qv_d02bg_fcn>(fcn, x, y, f, iuser, ruser);
}

void d02bgft_(const int* sorder, double* x, const double* xend, const int* n, double* y, double* tol, const double* hmax,
              const int* m, const double* val, qv_proc fcn, qv_d02m_fcnh fcnh, double* w, int* iuser, double* ruser,
              char* eb, int* ie, int eb_len) {
    qv::trace<kD02bgf>(d02bgfn_, sorder, x, xend, n, y, tol, hmax, m, val, fcn, fcnh, w, iuser, ruser, eb, ie, eb_len);
}

void d02bgf_(double* x, const double* xend, const int* n, double* y, double* tol, const double* hmax, const int* m,
             const double* val, qv_d02bg_fcn fcn, double* w, int* ifail) {
    qv::UnusedUser u;
    qv::entry<kD02bgf>(d02bgft_, ifail, x, xend, n, y, tol, hmax, m, val, reinterpret_cast<qv_proc>(fcn),
                       d02bgf_fcnh_, w, u.iuser, u.ruser);
}
}  // extern "C"
