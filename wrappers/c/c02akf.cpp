// Entries and trace layers of the cubic and quartic solvers c02akf, c02alf
// (real) and c02amf, c02anf (complex coefficients).
#include <complex>

#include "c/c02_failures.hpp"
#include "qorvex/c02.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;
using cplx = std::complex<double>;

template <class T, int n>
constexpr auto companion_args(const char* const* names) {
    constexpr int k = n + 1;
    std::array<qv::Arg, k> c{};
    for (int i = 0; i < k; ++i) c[i] = in<T>(names[i]);
    return cat(c, args(out<double>("ZEROR", ext::val(n)), out<double>("ZEROI", ext::val(n)),
                       out<double>("ERREST", ext::val(n)), errbuf(), ifail()));
}
constexpr const char* kCubic[] = {"U", "R", "S", "T"};
constexpr const char* kQuartic[] = {"E", "A", "B", "C", "D"};

using namespace qv::c02::ak;
constexpr qv::Routine kC02akf{.name = "C02AKF", .args = companion_args<double, 3>(kCubic), .messages = AkSet::messages};
constexpr qv::Routine kC02alf{.name = "C02ALF", .args = companion_args<double, 4>(kQuartic), .messages = AlSet::messages};
constexpr qv::Routine kC02amf{.name = "C02AMF", .args = companion_args<cplx, 3>(kCubic), .messages = AmSet::messages};
constexpr qv::Routine kC02anf{.name = "C02ANF", .args = companion_args<cplx, 4>(kQuartic), .messages = AnSet::messages};
}  // namespace

extern "C" {
void c02akft_(const double* u, const double* r, const double* s, const double* t, double* zeror, double* zeroi,
              double* errest, char* errbuf, int* ierr, int errbuf_len) {
    qv::trace<kC02akf>(c02akfn_, u, r, s, t, zeror, zeroi, errest, errbuf, ierr, errbuf_len);
}
void c02akf_(const double* u, const double* r, const double* s, const double* t, double* zeror, double* zeroi,
             double* errest, int* ifail) {
    qv::entry<kC02akf>(c02akft_, ifail, u, r, s, t, zeror, zeroi, errest);
}
void c02alft_(const double* e, const double* a, const double* b, const double* c, const double* d, double* zeror,
              double* zeroi, double* errest, char* errbuf, int* ierr, int errbuf_len) {
    qv::trace<kC02alf>(c02alfn_, e, a, b, c, d, zeror, zeroi, errest, errbuf, ierr, errbuf_len);
}
void c02alf_(const double* e, const double* a, const double* b, const double* c, const double* d, double* zeror,
             double* zeroi, double* errest, int* ifail) {
    qv::entry<kC02alf>(c02alft_, ifail, e, a, b, c, d, zeror, zeroi, errest);
}
void c02amft_(const qv_complex* u, const qv_complex* r, const qv_complex* s, const qv_complex* t, double* zeror,
              double* zeroi, double* errest, char* errbuf, int* ierr, int errbuf_len) {
    qv::trace<kC02amf>(c02amfn_, u, r, s, t, zeror, zeroi, errest, errbuf, ierr, errbuf_len);
}
void c02amf_(const qv_complex* u, const qv_complex* r, const qv_complex* s, const qv_complex* t, double* zeror,
             double* zeroi, double* errest, int* ifail) {
    qv::entry<kC02amf>(c02amft_, ifail, u, r, s, t, zeror, zeroi, errest);
}
void c02anft_(const qv_complex* e, const qv_complex* a, const qv_complex* b, const qv_complex* c,
              const qv_complex* d, double* zeror, double* zeroi, double* errest, char* errbuf, int* ierr,
              int errbuf_len) {
    qv::trace<kC02anf>(c02anfn_, e, a, b, c, d, zeror, zeroi, errest, errbuf, ierr, errbuf_len);
}
void c02anf_(const qv_complex* e, const qv_complex* a, const qv_complex* b, const qv_complex* c, const qv_complex* d,
             double* zeror, double* zeroi, double* errest, int* ifail) {
    qv::entry<kC02anf>(c02anft_, ifail, e, a, b, c, d, zeror, zeroi, errest);
}
}  // extern "C"
