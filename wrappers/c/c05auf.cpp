// Entries, trace layer and hooks of c05auf and the older c05agf (a zero from
// a starting point), which share the trace layer and the engine.
#include "c/c05_failures.hpp"
#include "qorvex/c05.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

constexpr auto au_args() {
    return cat(args(inout<double>("X"), in<double>("H"), in<double>("EPS"), in<double>("ETA")), procedure("F"),
               args(out<double>("A"), out<double>("B")), user(ext::val(0), ext::val(0)), args(errbuf(), ifail()));
}
constexpr qv::Routine kC05auf{.name = "C05AUF", .args = au_args(), .messages = qv::c05::au::Set::messages};
constexpr qv::Routine kC05agf{.name = "C05AGF", .args = au_args(), .messages = qv::c05::au::OldSet::messages};
}  // namespace

extern "C" {
double c05auf_fh_(qv_proc f, const double* x, int* iuser, double* ruser) {
    return qv::hooks::pass<qv_c05_fun_a>(f, x, iuser, ruser);
}
double c05agf_fh_(qv_proc f, const double* x, int* iuser, double* ruser) {
    return qv::hooks::plain<qv_c05_fun>(f, x, iuser, ruser);
}
void c05auft_(double* x, const double* h, const double* eps, const double* eta, qv_proc f, qv_c05_hook hook,
              double* a, double* b, int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len) {
    qv::trace<kC05auf>(c05aufn_, x, h, eps, eta, f, hook, a, b, iuser, ruser, errbuf, ierr, errbuf_len);
}
void c05auf_(double* x, const double* h, const double* eps, const double* eta, qv_c05_fun_a f, double* a, double* b,
             int* iuser, double* ruser, int* ifail) {
    qv::entry<kC05auf>(c05auft_, ifail, x, h, eps, eta, reinterpret_cast<qv_proc>(f), c05auf_fh_, a, b, iuser, ruser);
}
void c05agf_(double* x, const double* h, const double* eps, const double* eta, qv_c05_fun f, double* a, double* b,
             int* ifail) {
    qv::UnusedUser u;
    qv::entry<kC05agf>(c05auft_, ifail, x, h, eps, eta, reinterpret_cast<qv_proc>(f), c05agf_fh_, a, b, u.iuser,
                       u.ruser);
}
}  // extern "C"
