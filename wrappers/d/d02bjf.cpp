// Entry, trace layer and hooks of d02bjf, and its default routines d02bjw
// (no event function) and d02bjx (no output).
#include "d02p_routines.hpp"
#include "qorvex/d02.h"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

constexpr qv::Routine kD02bjf{
    .name = "D02BJF",
    .args = cat(args(inout<double>("X"), in<double>("XEND"), in<int>("N"), inout<double>("Y", ext::max0("N"))),
                procedure("FCN"), args(in<double>("TOL"), in<char>("RELABS")), procedure("OUTPUT"), procedure("G"),
                args(out<double>("W", ext::fn(+[](const qv::ArgView& v) { return v.i("N") > 0 ? 20 * v.i("N") : 0; }))),
                unused_user(), args(errbuf(), ifail())),
    .messages = qv::d02p::bj::Set::messages,
};
constexpr auto kDefaultArgs = [] {
    return cat(args(in<double>("X"), in<int>("N"), in<double>("Y", ext::arg("N"))), unused_user());
};
constexpr qv::Routine kD02bjw{.name = "D02BJW", .args = kDefaultArgs(), .value = qv::Kind::Real};
constexpr qv::Routine kD02bjx{
    .name = "D02BJX",
    .args = cat(args(inout<double>("XSOL"), in<int>("N"), in<double>("Y", ext::arg("N"))), unused_user()),
};
}  // namespace

extern "C" {
void d02bjf_fcnh_(qv_proc f, const double* x, const int*, const double* y, double* fv, int* iuser, double* ruser) {
    qv::hooks::plain<qv_d02bj_fcn>(f, x, y, fv, iuser, ruser);
}
void d02bjf_outputh_(qv_proc f, double* xsol, const int*, const double* y, int* iuser, double* ruser) {
    qv::hooks::plain<qv_d02bj_output>(f, xsol, y, iuser, ruser);
}
double d02bjf_gh_(qv_proc f, const double* x, const int*, const double* y, int* iuser, double* ruser) {
    return qv::hooks::plain<qv_d02bj_g>(f, x, y, iuser, ruser);
}
void d02bja_fcnh_(qv_proc f, const double* x, const int* n, const double* y, double* fv, int* iuser, double* ruser) {
    qv::hooks::pass<qv_d02bj_fcn_a>(f, x, n, y, fv, iuser, ruser);
}
void d02bja_outputh_(qv_proc f, double* xsol, const int* n, const double* y, int* iuser, double* ruser) {
    qv::hooks::pass<qv_d02bj_output_a>(f, xsol, n, y, iuser, ruser);
}
double d02bja_gh_(qv_proc f, const double* x, const int* n, const double* y, int* iuser, double* ruser) {
    return qv::hooks::pass<qv_d02bj_g_a>(f, x, n, y, iuser, ruser);
}

void d02bjft_(double* x, const double* xend, const int* n, double* y, qv_proc fcn, qv_d02bj_fcnh fcnh,
              const double* tol, const char* relabs, qv_proc output, qv_d02bj_outputh outputh, qv_proc g,
              qv_d02bj_gh gh, double* w, int* iuser, double* ruser, char* eb, int* ie, int relabs_len, int eb_len) {
    qv::trace<kD02bjf>(d02bjfn_, x, xend, n, y, fcn, fcnh, tol, relabs, output, outputh, g, gh, w, iuser, ruser, eb,
                       ie, relabs_len, eb_len);
}

void d02bjf_(double* x, const double* xend, const int* n, double* y, qv_d02bj_fcn fcn, const double* tol,
             const char* relabs, qv_d02bj_output output, qv_d02bj_g g, double* w, int* ifail, int relabs_len) {
    qv::UnusedUser u;
    qv::entry<kD02bjf>(d02bjft_, ifail, x, xend, n, y, reinterpret_cast<qv_proc>(fcn), d02bjf_fcnh_, tol, relabs,
                       reinterpret_cast<qv_proc>(output), d02bjf_outputh_, reinterpret_cast<qv_proc>(g), d02bjf_gh_,
                       w, u.iuser, u.ruser, relabs_len);
}

double d02bjwt_(const double* x, const int* n, const double* y, int* iuser, double* ruser) {
    return qv::trace<kD02bjw>(d02bjwn_, x, n, y, iuser, ruser);
}
double d02bjw_(const double* x, const double* y) {
    const int n = 1;
    qv::UnusedUser u;
    return d02bjwt_(x, &n, y, u.iuser, u.ruser);
}

void d02bjxt_(double* xsol, const int* n, const double* y, int* iuser, double* ruser) {
    qv::trace<kD02bjx>(d02bjxn_, xsol, n, y, iuser, ruser);
}
void d02bjx_(double* xsol, const double* y) {
    const int n = 1;
    qv::UnusedUser u;
    d02bjxt_(xsol, &n, y, u.iuser, u.ruser);
}
}  // extern "C"
