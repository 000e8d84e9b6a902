// Entries and trace layers of ln(1+x) and the complex exponential.
#include "qorvex/s.h"
#include "qv/routine.hpp"
#include "qv/sfun.hpp"
#include "s/s01_failures.hpp"

namespace {
using namespace qv::desc;

constexpr qv::Routine kS01baf = qv::special::of_x<qv::s01::S01bafFailures>("S01BAF");
constexpr qv::Routine kS01eaf{
    .name = "S01EAF",
    .args = args(in<std::complex<double>>("Z"), errbuf(), ifail()),
    .messages = qv::s01::S01eafFailures::messages,
    .value = qv::Kind::Complex,
};
}  // namespace

extern "C" {
double s01baft_(const double* x, char* eb, int* ie, int eb_len) { return qv::trace<kS01baf>(s01bafn_, x, eb, ie, eb_len); }
double s01baf_(const double* x, int* ifail) { return qv::entry<kS01baf>(s01baft_, ifail, x); }
qv_complex s01eaft_(const qv_complex* z, char* eb, int* ie, int eb_len) {
    return qv::trace<kS01eaf>(s01eafn_, z, eb, ie, eb_len);
}
qv_complex s01eaf_(const qv_complex* z, int* ifail) { return qv::entry<kS01eaf>(s01eaft_, ifail, z); }
}  // extern "C"
