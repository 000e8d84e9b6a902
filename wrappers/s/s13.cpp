// Entries and trace layers of the exponential, cosine and sine integrals.
#include "qorvex/s.h"
#include "qv/routine.hpp"
#include "qv/sfun.hpp"
#include "s/s13_failures.hpp"

namespace {
constexpr qv::Routine kS13aaf = qv::special::of_x<qv::s13::S13aafFailures>("S13AAF");
constexpr qv::Routine kS13acf = qv::special::of_x<qv::s13::S13acfFailures>("S13ACF");
constexpr qv::Routine kS13adf = qv::special::of_x("S13ADF");
}  // namespace

extern "C" {
double s13aaft_(const double* x, char* eb, int* ie, int eb_len) { return qv::trace<kS13aaf>(s13aafn_, x, eb, ie, eb_len); }
double s13aaf_(const double* x, int* ifail) { return qv::entry<kS13aaf>(s13aaft_, ifail, x); }
double s13acft_(const double* x, char* eb, int* ie, int eb_len) { return qv::trace<kS13acf>(s13acfn_, x, eb, ie, eb_len); }
double s13acf_(const double* x, int* ifail) { return qv::entry<kS13acf>(s13acft_, ifail, x); }
double s13adft_(const double* x) { return qv::trace<kS13adf>(s13adfn_, x); }
double s13adf_(const double* x, int* ifail) { return qv::special::entry_cannot_fail<kS13adf>(s13adft_, ifail, x); }
}  // extern "C"
