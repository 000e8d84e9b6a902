// Entries and trace layers of the quadratic solvers c02ajf (real) and c02ahf
// (complex coefficients).
#include "c/c02_failures.hpp"
#include "qorvex/c02.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

constexpr qv::Routine kC02ajf{
    .name = "C02AJF",
    .args = args(in<double>("A"), in<double>("B"), in<double>("C"), out<double>("ZSM", ext::val(2)),
                 out<double>("ZLG", ext::val(2)), errbuf(), ifail()),
    .messages = qv::c02::aj::Set::messages,
};
constexpr qv::Routine kC02ahf{
    .name = "C02AHF",
    .args = args(in<double>("AR"), in<double>("AI"), in<double>("BR"), in<double>("BI"), in<double>("CR"),
                 in<double>("CI"), out<double>("ZSM", ext::val(2)), out<double>("ZLG", ext::val(2)), errbuf(),
                 ifail()),
    .messages = qv::c02::ah::Set::messages,
};
}  // namespace

extern "C" {
void c02ajft_(const double* a, const double* b, const double* c, double* zsm, double* zlg, char* errbuf, int* ierr,
              int errbuf_len) {
    qv::trace<kC02ajf>(c02ajfn_, a, b, c, zsm, zlg, errbuf, ierr, errbuf_len);
}
void c02ajf_(const double* a, const double* b, const double* c, double* zsm, double* zlg, int* ifail) {
    qv::entry<kC02ajf>(c02ajft_, ifail, a, b, c, zsm, zlg);
}
void c02ahft_(const double* ar, const double* ai, const double* br, const double* bi, const double* cr,
              const double* ci, double* zsm, double* zlg, char* errbuf, int* ierr, int errbuf_len) {
    qv::trace<kC02ahf>(c02ahfn_, ar, ai, br, bi, cr, ci, zsm, zlg, errbuf, ierr, errbuf_len);
}
void c02ahf_(const double* ar, const double* ai, const double* br, const double* bi, const double* cr,
             const double* ci, double* zsm, double* zlg, int* ifail) {
    qv::entry<kC02ahf>(c02ahft_, ifail, ar, ai, br, bi, cr, ci, zsm, zlg);
}
}  // extern "C"
