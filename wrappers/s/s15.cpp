// Entries and trace layers of the error functions and the normal tails,
// Dawson's integral and the scaled complex complementary error function.
#include <complex>

#include "qorvex/s.h"
#include "qv/routine.hpp"
#include "qv/sfun.hpp"
#include "s/s15_failures.hpp"

namespace {
using qv::special::of_x;

constexpr qv::Routine kS15abf = of_x("S15ABF");
constexpr qv::Routine kS15acf = of_x("S15ACF");
constexpr qv::Routine kS15adf = of_x("S15ADF");
constexpr qv::Routine kS15aef = of_x("S15AEF");
constexpr qv::Routine kS15agf = of_x<qv::s15::S15agfFailures>("S15AGF");
constexpr qv::Routine kS15aff = of_x("S15AFF");
constexpr qv::Routine kS15ddf{
    .name = "S15DDF",
    .args = qv::desc::args(qv::desc::in<std::complex<double>>("Z"), qv::desc::errbuf(), qv::desc::ifail()),
    .messages = qv::s15::S15ddfFailures::messages,
    .value = qv::Kind::Complex,
};
}  // namespace

extern "C" {
double s15abft_(const double* x) { return qv::trace<kS15abf>(s15abfn_, x); }
double s15abf_(const double* x, int* ifail) { return qv::special::entry_cannot_fail<kS15abf>(s15abft_, ifail, x); }
double s15acft_(const double* x) { return qv::trace<kS15acf>(s15acfn_, x); }
double s15acf_(const double* x, int* ifail) { return qv::special::entry_cannot_fail<kS15acf>(s15acft_, ifail, x); }
double s15adft_(const double* x) { return qv::trace<kS15adf>(s15adfn_, x); }
double s15adf_(const double* x, int* ifail) { return qv::special::entry_cannot_fail<kS15adf>(s15adft_, ifail, x); }
double s15aeft_(const double* x) { return qv::trace<kS15aef>(s15aefn_, x); }
double s15aef_(const double* x, int* ifail) { return qv::special::entry_cannot_fail<kS15aef>(s15aeft_, ifail, x); }
double s15agft_(const double* x, char* eb, int* ie, int eb_len) { return qv::trace<kS15agf>(s15agfn_, x, eb, ie, eb_len); }
double s15agf_(const double* x, int* ifail) { return qv::entry<kS15agf>(s15agft_, ifail, x); }
double s15afft_(const double* x) { return qv::trace<kS15aff>(s15affn_, x); }
double s15aff_(const double* x, int* ifail) { return qv::special::entry_cannot_fail<kS15aff>(s15afft_, ifail, x); }
qv_complex s15ddft_(const qv_complex* z, char* eb, int* ie, int eb_len) {
    return qv::trace<kS15ddf>(s15ddfn_, z, eb, ie, eb_len);
}
qv_complex s15ddf_(const qv_complex* z, int* ifail) { return qv::entry<kS15ddf>(s15ddft_, ifail, z); }
}  // extern "C"
