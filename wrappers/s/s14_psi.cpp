// Entries and trace layers of psi and the polygamma functions, the complex
// log-gamma and the scaled log-gamma.
#include <complex>

#include "qorvex/s.h"
#include "qv/routine.hpp"
#include "qv/sfun.hpp"
#include "s/s14_psi_failures.hpp"

namespace {
using namespace qv::desc;

constexpr qv::Routine kS14acf = qv::special::of_x<qv::s14::S14acfFailures>("S14ACF");
constexpr qv::Routine kS14adf{
    .name = "S14ADF",
    .args = args(in<double>("X"), in<int>("N"), in<int>("M"), out<double>("ANS", qv::ext::max0("M")), errbuf(),
                 ifail()),
    .messages = qv::s14::S14adfFailures::messages,
};
constexpr qv::Routine kS14aef{
    .name = "S14AEF",
    .args = args(in<double>("X"), in<int>("K"), errbuf(), ifail()),
    .messages = qv::s14::S14aefFailures::messages,
};
constexpr qv::Routine kS14aff{
    .name = "S14AFF",
    .args = args(in<std::complex<double>>("Z"), in<int>("K"), errbuf(), ifail()),
    .messages = qv::s14::S14affFailures::messages,
    .value = qv::Kind::Complex,
};
constexpr qv::Routine kS14agf{
    .name = "S14AGF",
    .args = args(in<std::complex<double>>("Z"), errbuf(), ifail()),
    .messages = qv::s14::S14agfFailures::messages,
    .value = qv::Kind::Complex,
};
constexpr qv::Routine kS14ahf = qv::special::of_x<qv::s14::S14ahfFailures>("S14AHF");
}  // namespace

extern "C" {
double s14acft_(const double* x, char* eb, int* ie, int eb_len) { return qv::trace<kS14acf>(s14acfn_, x, eb, ie, eb_len); }
double s14acf_(const double* x, int* ifail) { return qv::entry<kS14acf>(s14acft_, ifail, x); }
void s14adft_(const double* x, const int* n, const int* m, double* ans, char* eb, int* ie, int eb_len) {
    qv::trace<kS14adf>(s14adfn_, x, n, m, ans, eb, ie, eb_len);
}
void s14adf_(const double* x, const int* n, const int* m, double* ans, int* ifail) {
    qv::entry<kS14adf>(s14adft_, ifail, x, n, m, ans);
}
double s14aeft_(const double* x, const int* k, char* eb, int* ie, int eb_len) {
    return qv::trace<kS14aef>(s14aefn_, x, k, eb, ie, eb_len);
}
double s14aef_(const double* x, const int* k, int* ifail) { return qv::entry<kS14aef>(s14aeft_, ifail, x, k); }
qv_complex s14afft_(const qv_complex* z, const int* k, char* eb, int* ie, int eb_len) {
    return qv::trace<kS14aff>(s14affn_, z, k, eb, ie, eb_len);
}
qv_complex s14aff_(const qv_complex* z, const int* k, int* ifail) { return qv::entry<kS14aff>(s14afft_, ifail, z, k); }
qv_complex s14agft_(const qv_complex* z, char* eb, int* ie, int eb_len) {
    return qv::trace<kS14agf>(s14agfn_, z, eb, ie, eb_len);
}
qv_complex s14agf_(const qv_complex* z, int* ifail) { return qv::entry<kS14agf>(s14agft_, ifail, z); }
double s14ahft_(const double* x, char* eb, int* ie, int eb_len) { return qv::trace<kS14ahf>(s14ahfn_, x, eb, ie, eb_len); }
double s14ahf_(const double* x, int* ifail) { return qv::entry<kS14ahf>(s14ahft_, ifail, x); }
}  // extern "C"
