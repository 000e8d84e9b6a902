// Entries and trace layers of J0, J1, Y0, Y1, the Airy functions and their
// derivatives, the zeros of J and Y and the vectorised forms.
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
constexpr qv::Routine kS17aef = qv::special::of_x<qv::bessel::JFailures>("S17AEF");
constexpr qv::Routine kS17aff = qv::special::of_x<qv::bessel::JFailures>("S17AFF");
constexpr qv::Routine kS17acf = qv::special::of_x<qv::bessel::Y0Failures>("S17ACF");
constexpr qv::Routine kS17adf = qv::special::of_x<qv::bessel::Y1Failures>("S17ADF");
constexpr qv::Routine kS17agf = qv::special::of_x<qv::bessel::AiryFailures>("S17AGF");
constexpr qv::Routine kS17ahf = qv::special::of_x<qv::bessel::AiryFailures>("S17AHF");
constexpr qv::Routine kS17ajf = qv::special::of_x<qv::bessel::AiryFailures>("S17AJF");
constexpr qv::Routine kS17akf = qv::special::of_x<qv::bessel::AiryFailures>("S17AKF");
constexpr qv::Routine kS17aqf = vector("S17AQF");
constexpr qv::Routine kS17arf = vector("S17ARF");
constexpr qv::Routine kS17asf = vector("S17ASF");
constexpr qv::Routine kS17atf = vector("S17ATF");
constexpr qv::Routine kS17auf = vector("S17AUF");
constexpr qv::Routine kS17avf = vector("S17AVF");
constexpr qv::Routine kS17awf = vector("S17AWF");
constexpr qv::Routine kS17axf = vector("S17AXF");
constexpr qv::Routine kS17alf = [] {
    using namespace qv::desc;
    return qv::Routine<7, qv::bessel::ZeroFailures::messages.size()>{
        .name = "S17ALF",
        .args = args(in<double>("A"), in<int>("N"), in<int>("MODE"), in<double>("REL"),
                     out<double>("X", qv::ext::max0("N")), errbuf(), ifail()),
        .messages = qv::bessel::ZeroFailures::messages};
}();
}  // namespace

extern "C" {
double s17aeft_(const double* x, char* eb, int* ie, int eb_len) {
    return qv::trace<kS17aef>(s17aefn_, x, eb, ie, eb_len);
}
double s17aef_(const double* x, int* ifail) { return qv::entry<kS17aef>(s17aeft_, ifail, x); }
double s17afft_(const double* x, char* eb, int* ie, int eb_len) {
    return qv::trace<kS17aff>(s17affn_, x, eb, ie, eb_len);
}
double s17aff_(const double* x, int* ifail) { return qv::entry<kS17aff>(s17afft_, ifail, x); }
double s17acft_(const double* x, char* eb, int* ie, int eb_len) {
    return qv::trace<kS17acf>(s17acfn_, x, eb, ie, eb_len);
}
double s17acf_(const double* x, int* ifail) { return qv::entry<kS17acf>(s17acft_, ifail, x); }
double s17adft_(const double* x, char* eb, int* ie, int eb_len) {
    return qv::trace<kS17adf>(s17adfn_, x, eb, ie, eb_len);
}
double s17adf_(const double* x, int* ifail) { return qv::entry<kS17adf>(s17adft_, ifail, x); }
double s17agft_(const double* x, char* eb, int* ie, int eb_len) {
    return qv::trace<kS17agf>(s17agfn_, x, eb, ie, eb_len);
}
double s17agf_(const double* x, int* ifail) { return qv::entry<kS17agf>(s17agft_, ifail, x); }
double s17ahft_(const double* x, char* eb, int* ie, int eb_len) {
    return qv::trace<kS17ahf>(s17ahfn_, x, eb, ie, eb_len);
}
double s17ahf_(const double* x, int* ifail) { return qv::entry<kS17ahf>(s17ahft_, ifail, x); }
double s17ajft_(const double* x, char* eb, int* ie, int eb_len) {
    return qv::trace<kS17ajf>(s17ajfn_, x, eb, ie, eb_len);
}
double s17ajf_(const double* x, int* ifail) { return qv::entry<kS17ajf>(s17ajft_, ifail, x); }
double s17akft_(const double* x, char* eb, int* ie, int eb_len) {
    return qv::trace<kS17akf>(s17akfn_, x, eb, ie, eb_len);
}
double s17akf_(const double* x, int* ifail) { return qv::entry<kS17akf>(s17akft_, ifail, x); }
void s17aqft_(const int* n, const double* x, double* f, int* iv, char* eb, int* ie, int eb_len) {
    qv::trace<kS17aqf>(s17aqfn_, n, x, f, iv, eb, ie, eb_len);
}
void s17aqf_(const int* n, const double* x, double* f, int* iv, int* ifail) {
    qv::entry<kS17aqf>(s17aqft_, ifail, n, x, f, iv);
}
void s17arft_(const int* n, const double* x, double* f, int* iv, char* eb, int* ie, int eb_len) {
    qv::trace<kS17arf>(s17arfn_, n, x, f, iv, eb, ie, eb_len);
}
void s17arf_(const int* n, const double* x, double* f, int* iv, int* ifail) {
    qv::entry<kS17arf>(s17arft_, ifail, n, x, f, iv);
}
void s17asft_(const int* n, const double* x, double* f, int* iv, char* eb, int* ie, int eb_len) {
    qv::trace<kS17asf>(s17asfn_, n, x, f, iv, eb, ie, eb_len);
}
void s17asf_(const int* n, const double* x, double* f, int* iv, int* ifail) {
    qv::entry<kS17asf>(s17asft_, ifail, n, x, f, iv);
}
void s17atft_(const int* n, const double* x, double* f, int* iv, char* eb, int* ie, int eb_len) {
    qv::trace<kS17atf>(s17atfn_, n, x, f, iv, eb, ie, eb_len);
}
void s17atf_(const int* n, const double* x, double* f, int* iv, int* ifail) {
    qv::entry<kS17atf>(s17atft_, ifail, n, x, f, iv);
}
void s17auft_(const int* n, const double* x, double* f, int* iv, char* eb, int* ie, int eb_len) {
    qv::trace<kS17auf>(s17aufn_, n, x, f, iv, eb, ie, eb_len);
}
void s17auf_(const int* n, const double* x, double* f, int* iv, int* ifail) {
    qv::entry<kS17auf>(s17auft_, ifail, n, x, f, iv);
}
void s17avft_(const int* n, const double* x, double* f, int* iv, char* eb, int* ie, int eb_len) {
    qv::trace<kS17avf>(s17avfn_, n, x, f, iv, eb, ie, eb_len);
}
void s17avf_(const int* n, const double* x, double* f, int* iv, int* ifail) {
    qv::entry<kS17avf>(s17avft_, ifail, n, x, f, iv);
}
void s17awft_(const int* n, const double* x, double* f, int* iv, char* eb, int* ie, int eb_len) {
    qv::trace<kS17awf>(s17awfn_, n, x, f, iv, eb, ie, eb_len);
}
void s17awf_(const int* n, const double* x, double* f, int* iv, int* ifail) {
    qv::entry<kS17awf>(s17awft_, ifail, n, x, f, iv);
}
void s17axft_(const int* n, const double* x, double* f, int* iv, char* eb, int* ie, int eb_len) {
    qv::trace<kS17axf>(s17axfn_, n, x, f, iv, eb, ie, eb_len);
}
void s17axf_(const int* n, const double* x, double* f, int* iv, int* ifail) {
    qv::entry<kS17axf>(s17axft_, ifail, n, x, f, iv);
}
void s17alft_(const double* a, const int* n, const int* mode, const double* rel, double* x, char* eb, int* ie,
              int eb_len) {
    qv::trace<kS17alf>(s17alfn_, a, n, mode, rel, x, eb, ie, eb_len);
}
void s17alf_(const double* a, const int* n, const int* mode, const double* rel, double* x, int* ifail) {
    qv::entry<kS17alf>(s17alft_, ifail, a, n, mode, rel, x);
}
}  // extern "C"
