// Entries and trace layers of tan, arcsin, arccos, the hyperbolic functions
// and their inverses: one argument X each.
#include "qorvex/s.h"
#include "qv/routine.hpp"
#include "qv/sfun.hpp"
#include "s/s07_s11_failures.hpp"

namespace {
using qv::special::of_x;

constexpr qv::Routine kS07aaf = of_x<qv::s07::S07aafFailures>("S07AAF");
constexpr qv::Routine kS09aaf = of_x<qv::s09::S09Failures>("S09AAF");
constexpr qv::Routine kS09abf = of_x<qv::s09::S09Failures>("S09ABF");
constexpr qv::Routine kS10aaf = of_x("S10AAF");
constexpr qv::Routine kS10abf = of_x<qv::s10::S10abfFailures>("S10ABF");
constexpr qv::Routine kS10acf = of_x<qv::s10::S10acfFailures>("S10ACF");
constexpr qv::Routine kS11aaf = of_x<qv::s11::S11aafFailures>("S11AAF");
constexpr qv::Routine kS11abf = of_x("S11ABF");
constexpr qv::Routine kS11acf = of_x<qv::s11::S11acfFailures>("S11ACF");
}  // namespace

extern "C" {
double s07aaft_(const double* x, char* eb, int* ie, int eb_len) { return qv::trace<kS07aaf>(s07aafn_, x, eb, ie, eb_len); }
double s07aaf_(const double* x, int* ifail) { return qv::entry<kS07aaf>(s07aaft_, ifail, x); }
double s09aaft_(const double* x, char* eb, int* ie, int eb_len) { return qv::trace<kS09aaf>(s09aafn_, x, eb, ie, eb_len); }
double s09aaf_(const double* x, int* ifail) { return qv::entry<kS09aaf>(s09aaft_, ifail, x); }
double s09abft_(const double* x, char* eb, int* ie, int eb_len) { return qv::trace<kS09abf>(s09abfn_, x, eb, ie, eb_len); }
double s09abf_(const double* x, int* ifail) { return qv::entry<kS09abf>(s09abft_, ifail, x); }
double s10aaft_(const double* x) { return qv::trace<kS10aaf>(s10aafn_, x); }
double s10aaf_(const double* x, int* ifail) { return qv::special::entry_cannot_fail<kS10aaf>(s10aaft_, ifail, x); }
double s10abft_(const double* x, char* eb, int* ie, int eb_len) { return qv::trace<kS10abf>(s10abfn_, x, eb, ie, eb_len); }
double s10abf_(const double* x, int* ifail) { return qv::entry<kS10abf>(s10abft_, ifail, x); }
double s10acft_(const double* x, char* eb, int* ie, int eb_len) { return qv::trace<kS10acf>(s10acfn_, x, eb, ie, eb_len); }
double s10acf_(const double* x, int* ifail) { return qv::entry<kS10acf>(s10acft_, ifail, x); }
double s11aaft_(const double* x, char* eb, int* ie, int eb_len) { return qv::trace<kS11aaf>(s11aafn_, x, eb, ie, eb_len); }
double s11aaf_(const double* x, int* ifail) { return qv::entry<kS11aaf>(s11aaft_, ifail, x); }
double s11abft_(const double* x) { return qv::trace<kS11abf>(s11abfn_, x); }
double s11abf_(const double* x, int* ifail) { return qv::special::entry_cannot_fail<kS11abf>(s11abft_, ifail, x); }
double s11acft_(const double* x, char* eb, int* ie, int eb_len) { return qv::trace<kS11acf>(s11acfn_, x, eb, ie, eb_len); }
double s11acf_(const double* x, int* ifail) { return qv::entry<kS11acf>(s11acft_, ifail, x); }
}  // extern "C"
