// Entries, trace layer and hooks of c05ayf and the older c05adf (a zero in a
// given interval), which share the trace layer and the engine.
#include "c/c05_failures.hpp"
#include "qorvex/c05.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

constexpr auto ay_args(const char*) {
    return cat(args(in<double>("A"), in<double>("B"), in<double>("EPS"), in<double>("ETA")), procedure("F"),
               args(out<double>("X")), user(ext::val(0), ext::val(0)), args(errbuf(), ifail()));
}
constexpr qv::Routine kC05ayf{.name = "C05AYF", .args = ay_args("C05AYF"), .messages = qv::c05::ay::Set::messages};
constexpr qv::Routine kC05adf{.name = "C05ADF", .args = ay_args("C05ADF"), .messages = qv::c05::ay::Set::messages};
}  // namespace

extern "C" {
double c05ayf_fh_(qv_proc f, const double* x, int* iuser, double* ruser) {
    return qv::hooks::pass<qv_c05_fun_a>(f, x, iuser, ruser);
}
double c05adf_fh_(qv_proc f, const double* x, int* iuser, double* ruser) {
    return qv::hooks::plain<qv_c05_fun>(f, x, iuser, ruser);
}
void c05ayft_(const double* a, const double* b, const double* eps, const double* eta, qv_proc f, qv_c05_hook hook,
              double* x, int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len) {
    qv::trace<kC05ayf>(c05ayfn_, a, b, eps, eta, f, hook, x, iuser, ruser, errbuf, ierr, errbuf_len);
}
void c05ayf_(const double* a, const double* b, const double* eps, const double* eta, qv_c05_fun_a f, double* x,
             int* iuser, double* ruser, int* ifail) {
    qv::entry<kC05ayf>(c05ayft_, ifail, a, b, eps, eta, reinterpret_cast<qv_proc>(f), c05ayf_fh_, x, iuser, ruser);
}
void c05adf_(const double* a, const double* b, const double* eps, const double* eta, qv_c05_fun f, double* x,
             int* ifail) {
    qv::UnusedUser u;
    qv::entry<kC05adf>(c05ayft_, ifail, a, b, eps, eta, reinterpret_cast<qv_proc>(f), c05adf_fh_, x, u.iuser,
                       u.ruser);
}
}  // extern "C"
