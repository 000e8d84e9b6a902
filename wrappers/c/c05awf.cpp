// Entries, trace layer and hooks of c05awf and the older c05ajf (the
// continuation method with a user function), which share the trace layer and
// the engine.
#include "c/c05_failures.hpp"
#include "qorvex/c05.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

constexpr auto aw_args() {
    return cat(args(inout<double>("X"), in<double>("EPS"), in<double>("ETA")), procedure("F"),
               args(in<int>("NFMAX")), user(ext::val(0), ext::val(0)), args(errbuf(), ifail()));
}
constexpr qv::Routine kC05awf{.name = "C05AWF", .args = aw_args(), .messages = qv::c05::aw::Set::messages};
constexpr qv::Routine kC05ajf{.name = "C05AJF", .args = aw_args(), .messages = qv::c05::aw::OldSet::messages};
}  // namespace

extern "C" {
double c05awf_fh_(qv_proc f, const double* x, int* iuser, double* ruser) {
    return qv::hooks::pass<qv_c05_fun_a>(f, x, iuser, ruser);
}
double c05ajf_fh_(qv_proc f, const double* x, int* iuser, double* ruser) {
    return qv::hooks::plain<qv_c05_fun>(f, x, iuser, ruser);
}
void c05awft_(double* x, const double* eps, const double* eta, qv_proc f, qv_c05_hook hook, const int* nfmax,
              int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len) {
    qv::trace<kC05awf>(c05awfn_, x, eps, eta, f, hook, nfmax, iuser, ruser, errbuf, ierr, errbuf_len);
}
void c05awf_(double* x, const double* eps, const double* eta, qv_c05_fun_a f, const int* nfmax, int* iuser,
             double* ruser, int* ifail) {
    qv::entry<kC05awf>(c05awft_, ifail, x, eps, eta, reinterpret_cast<qv_proc>(f), c05awf_fh_, nfmax, iuser, ruser);
}
void c05ajf_(double* x, const double* eps, const double* eta, qv_c05_fun f, const int* nfmax, int* ifail) {
    qv::UnusedUser u;
    qv::entry<kC05ajf>(c05awft_, ifail, x, eps, eta, reinterpret_cast<qv_proc>(f), c05ajf_fh_, nfmax, u.iuser,
                       u.ruser);
}
}  // extern "C"
