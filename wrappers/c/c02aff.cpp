// Entries and trace layers of the polynomial zero finders c02aff (complex
// coefficients) and c02agf (real coefficients).
#include "c/c02_failures.hpp"
#include "qorvex/c02.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

constexpr qv::Routine kC02aff{
    .name = "C02AFF",
    .args = args(sorder(), in<std::complex<double>>("A", ext::fn(+[](const qv::ArgView& v) { return v.i("N") + 1; })),
                 in<int>("N"), in<qv::logical>("SCAL"), out<std::complex<double>>("Z", ext::max0("N")),
                 out<double>("W", ext::fn(+[](const qv::ArgView& v) { return v.i("N") + 1 > 0 ? 4 * (v.i("N") + 1) : 0; })),
                 errbuf(), ifail()),
    .messages = qv::c02::af::Set::messages,
};
constexpr qv::Routine kC02agf{
    .name = "C02AGF",
    .args = args(sorder(), in<double>("A", ext::fn(+[](const qv::ArgView& v) { return v.i("N") + 1; })), in<int>("N"),
                 in<qv::logical>("SCAL"), out<std::complex<double>>("Z", ext::max0("N")),
                 out<double>("W", ext::fn(+[](const qv::ArgView& v) { return v.i("N") + 1 > 0 ? 2 * (v.i("N") + 1) : 0; })),
                 errbuf(), ifail()),
    .messages = qv::c02::ag::Set::messages,
};
}  // namespace

extern "C" {
void c02afft_(const int* sorder, const double* a, const int* n, const qv_logical* scal, double* z, double* w,
              char* errbuf, int* ierr, int errbuf_len) {
    qv::trace<kC02aff>(c02affn_, sorder, a, n, scal, z, w, errbuf, ierr, errbuf_len);
}
void c02aff_(const double* a, const int* n, const qv_logical* scal, double* z, double* w, int* ifail) {
    qv::entry<kC02aff>(c02afft_, ifail, a, n, scal, z, w);
}
void c02agft_(const int* sorder, const double* a, const int* n, const qv_logical* scal, double* z, double* w,
              char* errbuf, int* ierr, int errbuf_len) {
    qv::trace<kC02agf>(c02agfn_, sorder, a, n, scal, z, w, errbuf, ierr, errbuf_len);
}
void c02agf_(const double* a, const int* n, const qv_logical* scal, double* z, double* w, int* ifail) {
    qv::entry<kC02agf>(c02agft_, ifail, a, n, scal, z, w);
}
}  // extern "C"
