// Entries and trace layers of K0, K1, I0, I1 (plain and scaled), the Kelvin
// functions and their vectorised forms.
#include "qorvex/s_bessel.h"
#include "qv/routine.hpp"
#include "qv/sfun.hpp"
#include "s/s_bessel_failures.hpp"

namespace {
// The vectorised forms: N, X on entry; N, X, F, IVALID on exit.
constexpr auto vector(const char* name) {
    using namespace qv::desc;
    return qv::Routine<6, qv::bessel::VectorFailures::messages.size()>{
        .name = name,
        .args = args(in<int>("N"), in<double>("X", qv::ext::max0("N")), out<double>("F", qv::ext::max0("N")),
                     out<int>("IVALID", qv::ext::max0("N")), errbuf(), ifail()),
        .messages = qv::bessel::VectorFailures::messages};
}
// The scaled I0 and I1 forms have no IVALID.
constexpr auto scaled_vector(const char* name) {
    using namespace qv::desc;
    return qv::Routine<5, qv::bessel::ScaledVectorFailures::messages.size()>{
        .name = name,
        .args = args(in<int>("N"), in<double>("X", qv::ext::max0("N")), out<double>("F", qv::ext::max0("N")), errbuf(),
                     ifail()),
        .messages = qv::bessel::ScaledVectorFailures::messages};
}
constexpr qv::Routine kS18acf = qv::special::of_x<qv::bessel::K0Failures>("S18ACF");
constexpr qv::Routine kS18adf = qv::special::of_x<qv::bessel::K1Failures>("S18ADF");
constexpr qv::Routine kS18ccf = qv::special::of_x<qv::bessel::K0Failures>("S18CCF");
constexpr qv::Routine kS18cdf = qv::special::of_x<qv::bessel::K1Failures>("S18CDF");
constexpr qv::Routine kS18aef = qv::special::of_x<qv::bessel::IFailures>("S18AEF");
constexpr qv::Routine kS18aff = qv::special::of_x<qv::bessel::IFailures>("S18AFF");
constexpr qv::Routine kS19aaf = qv::special::of_x<qv::bessel::BerFailures>("S19AAF");
constexpr qv::Routine kS19abf = qv::special::of_x<qv::bessel::BerFailures>("S19ABF");
constexpr qv::Routine kS19acf = qv::special::of_x<qv::bessel::KerFailures>("S19ACF");
constexpr qv::Routine kS19adf = qv::special::of_x<qv::bessel::KeiFailures>("S19ADF");
constexpr qv::Routine kS18cef = qv::special::of_x("S18CEF");
constexpr qv::Routine kS18cff = qv::special::of_x("S18CFF");
constexpr qv::Routine kS18aqf = vector("S18AQF");
constexpr qv::Routine kS18arf = vector("S18ARF");
constexpr qv::Routine kS18asf = vector("S18ASF");
constexpr qv::Routine kS18atf = vector("S18ATF");
constexpr qv::Routine kS18cqf = vector("S18CQF");
constexpr qv::Routine kS18crf = vector("S18CRF");
constexpr qv::Routine kS19anf = vector("S19ANF");
constexpr qv::Routine kS19apf = vector("S19APF");
constexpr qv::Routine kS19aqf = vector("S19AQF");
constexpr qv::Routine kS19arf = vector("S19ARF");
constexpr qv::Routine kS18csf = scaled_vector("S18CSF");
constexpr qv::Routine kS18ctf = scaled_vector("S18CTF");
}  // namespace

extern "C" {
double s18acft_(const double* x, char* eb, int* ie, int eb_len) {
    return qv::trace<kS18acf>(s18acfn_, x, eb, ie, eb_len);
}
double s18acf_(const double* x, int* ifail) { return qv::entry<kS18acf>(s18acft_, ifail, x); }
double s18adft_(const double* x, char* eb, int* ie, int eb_len) {
    return qv::trace<kS18adf>(s18adfn_, x, eb, ie, eb_len);
}
double s18adf_(const double* x, int* ifail) { return qv::entry<kS18adf>(s18adft_, ifail, x); }
double s18ccft_(const double* x, char* eb, int* ie, int eb_len) {
    return qv::trace<kS18ccf>(s18ccfn_, x, eb, ie, eb_len);
}
double s18ccf_(const double* x, int* ifail) { return qv::entry<kS18ccf>(s18ccft_, ifail, x); }
double s18cdft_(const double* x, char* eb, int* ie, int eb_len) {
    return qv::trace<kS18cdf>(s18cdfn_, x, eb, ie, eb_len);
}
double s18cdf_(const double* x, int* ifail) { return qv::entry<kS18cdf>(s18cdft_, ifail, x); }
double s18aeft_(const double* x, char* eb, int* ie, int eb_len) {
    return qv::trace<kS18aef>(s18aefn_, x, eb, ie, eb_len);
}
double s18aef_(const double* x, int* ifail) { return qv::entry<kS18aef>(s18aeft_, ifail, x); }
double s18afft_(const double* x, char* eb, int* ie, int eb_len) {
    return qv::trace<kS18aff>(s18affn_, x, eb, ie, eb_len);
}
double s18aff_(const double* x, int* ifail) { return qv::entry<kS18aff>(s18afft_, ifail, x); }
double s19aaft_(const double* x, char* eb, int* ie, int eb_len) {
    return qv::trace<kS19aaf>(s19aafn_, x, eb, ie, eb_len);
}
double s19aaf_(const double* x, int* ifail) { return qv::entry<kS19aaf>(s19aaft_, ifail, x); }
double s19abft_(const double* x, char* eb, int* ie, int eb_len) {
    return qv::trace<kS19abf>(s19abfn_, x, eb, ie, eb_len);
}
double s19abf_(const double* x, int* ifail) { return qv::entry<kS19abf>(s19abft_, ifail, x); }
double s19acft_(const double* x, char* eb, int* ie, int eb_len) {
    return qv::trace<kS19acf>(s19acfn_, x, eb, ie, eb_len);
}
double s19acf_(const double* x, int* ifail) { return qv::entry<kS19acf>(s19acft_, ifail, x); }
double s19adft_(const double* x, char* eb, int* ie, int eb_len) {
    return qv::trace<kS19adf>(s19adfn_, x, eb, ie, eb_len);
}
double s19adf_(const double* x, int* ifail) { return qv::entry<kS19adf>(s19adft_, ifail, x); }
double s18ceft_(const double* x) { return qv::trace<kS18cef>(s18cefn_, x); }
double s18cef_(const double* x, int* ifail) { return qv::special::entry_cannot_fail<kS18cef>(s18ceft_, ifail, x); }
double s18cfft_(const double* x) { return qv::trace<kS18cff>(s18cffn_, x); }
double s18cff_(const double* x, int* ifail) { return qv::special::entry_cannot_fail<kS18cff>(s18cfft_, ifail, x); }
void s18aqft_(const int* n, const double* x, double* f, int* iv, char* eb, int* ie, int eb_len) {
    qv::trace<kS18aqf>(s18aqfn_, n, x, f, iv, eb, ie, eb_len);
}
void s18aqf_(const int* n, const double* x, double* f, int* iv, int* ifail) {
    qv::entry<kS18aqf>(s18aqft_, ifail, n, x, f, iv);
}
void s18arft_(const int* n, const double* x, double* f, int* iv, char* eb, int* ie, int eb_len) {
    qv::trace<kS18arf>(s18arfn_, n, x, f, iv, eb, ie, eb_len);
}
void s18arf_(const int* n, const double* x, double* f, int* iv, int* ifail) {
    qv::entry<kS18arf>(s18arft_, ifail, n, x, f, iv);
}
void s18asft_(const int* n, const double* x, double* f, int* iv, char* eb, int* ie, int eb_len) {
    qv::trace<kS18asf>(s18asfn_, n, x, f, iv, eb, ie, eb_len);
}
void s18asf_(const int* n, const double* x, double* f, int* iv, int* ifail) {
    qv::entry<kS18asf>(s18asft_, ifail, n, x, f, iv);
}
void s18atft_(const int* n, const double* x, double* f, int* iv, char* eb, int* ie, int eb_len) {
    qv::trace<kS18atf>(s18atfn_, n, x, f, iv, eb, ie, eb_len);
}
void s18atf_(const int* n, const double* x, double* f, int* iv, int* ifail) {
    qv::entry<kS18atf>(s18atft_, ifail, n, x, f, iv);
}
void s18cqft_(const int* n, const double* x, double* f, int* iv, char* eb, int* ie, int eb_len) {
    qv::trace<kS18cqf>(s18cqfn_, n, x, f, iv, eb, ie, eb_len);
}
void s18cqf_(const int* n, const double* x, double* f, int* iv, int* ifail) {
    qv::entry<kS18cqf>(s18cqft_, ifail, n, x, f, iv);
}
void s18crft_(const int* n, const double* x, double* f, int* iv, char* eb, int* ie, int eb_len) {
    qv::trace<kS18crf>(s18crfn_, n, x, f, iv, eb, ie, eb_len);
}
void s18crf_(const int* n, const double* x, double* f, int* iv, int* ifail) {
    qv::entry<kS18crf>(s18crft_, ifail, n, x, f, iv);
}
void s19anft_(const int* n, const double* x, double* f, int* iv, char* eb, int* ie, int eb_len) {
    qv::trace<kS19anf>(s19anfn_, n, x, f, iv, eb, ie, eb_len);
}
void s19anf_(const int* n, const double* x, double* f, int* iv, int* ifail) {
    qv::entry<kS19anf>(s19anft_, ifail, n, x, f, iv);
}
void s19apft_(const int* n, const double* x, double* f, int* iv, char* eb, int* ie, int eb_len) {
    qv::trace<kS19apf>(s19apfn_, n, x, f, iv, eb, ie, eb_len);
}
void s19apf_(const int* n, const double* x, double* f, int* iv, int* ifail) {
    qv::entry<kS19apf>(s19apft_, ifail, n, x, f, iv);
}
void s19aqft_(const int* n, const double* x, double* f, int* iv, char* eb, int* ie, int eb_len) {
    qv::trace<kS19aqf>(s19aqfn_, n, x, f, iv, eb, ie, eb_len);
}
void s19aqf_(const int* n, const double* x, double* f, int* iv, int* ifail) {
    qv::entry<kS19aqf>(s19aqft_, ifail, n, x, f, iv);
}
void s19arft_(const int* n, const double* x, double* f, int* iv, char* eb, int* ie, int eb_len) {
    qv::trace<kS19arf>(s19arfn_, n, x, f, iv, eb, ie, eb_len);
}
void s19arf_(const int* n, const double* x, double* f, int* iv, int* ifail) {
    qv::entry<kS19arf>(s19arft_, ifail, n, x, f, iv);
}
void s18csft_(const int* n, const double* x, double* f, char* eb, int* ie, int eb_len) {
    qv::trace<kS18csf>(s18csfn_, n, x, f, eb, ie, eb_len);
}
void s18csf_(const int* n, const double* x, double* f, int* ifail) { qv::entry<kS18csf>(s18csft_, ifail, n, x, f); }
void s18ctft_(const int* n, const double* x, double* f, char* eb, int* ie, int eb_len) {
    qv::trace<kS18ctf>(s18ctfn_, n, x, f, eb, ie, eb_len);
}
void s18ctf_(const int* n, const double* x, double* f, int* ifail) { qv::entry<kS18ctf>(s18ctft_, ifail, n, x, f); }
}  // extern "C"
