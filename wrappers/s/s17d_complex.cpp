// Entries and trace layers of the Bessel and Airy functions of complex
// argument: J (s17def), Ai (s17dgf) and Bi (s17dhf).
#include <complex>

#include "qorvex/s_cbessel.h"
#include "qv/routine.hpp"
#include "s/s17d_failures.hpp"

namespace {
using namespace qv::desc;
using Cx = std::complex<double>;

constexpr qv::Routine kS17def{
    .name = "S17DEF",
    .args = args(in<double>("FNU"), in<Cx>("Z"), in<int>("N"), in<char>("SCAL"), out<Cx>("CY", qv::ext::max0("N")),
                 out<int>("NZ"), errbuf(), ifail()),
    .messages = qv::cbessel::S17defFailures::messages,
};
constexpr qv::Routine kS17dgf{
    .name = "S17DGF",
    .args = args(in<char>("DERIV"), in<Cx>("Z"), in<char>("SCAL"), out<Cx>("AI"), out<int>("NZ"), errbuf(), ifail()),
    .messages = qv::cbessel::S17dgfFailures::messages,
};
constexpr qv::Routine kS17dhf{
    .name = "S17DHF",
    .args = args(in<char>("DERIV"), in<Cx>("Z"), in<char>("SCAL"), out<Cx>("BI"), errbuf(), ifail()),
    .messages = qv::cbessel::S17dhfFailures::messages,
};

// The engines also return their error number; the trace layers log no value.
constexpr auto kDefn = [](auto... a) { s17defn_(a...); };
constexpr auto kDgfn = [](auto... a) { s17dgfn_(a...); };
constexpr auto kDhfn = [](auto... a) { s17dhfn_(a...); };
}  // namespace

extern "C" {
void s17deft_(const double* fnu, const qv_complex* z, const int* n, const char* scal, qv_complex* cy, int* nz,
              char* eb, int* ie, int scal_len, int eb_len) {
    qv::trace<kS17def>(kDefn, fnu, z, n, scal, cy, nz, eb, ie, scal_len, eb_len);
}
void s17def_(const double* fnu, const qv_complex* z, const int* n, const char* scal, qv_complex* cy, int* nz,
             int* ifail, int scal_len) {
    qv::entry<kS17def>(s17deft_, ifail, fnu, z, n, scal, cy, nz, scal_len);
}
void s17dgft_(const char* deriv, const qv_complex* z, const char* scal, qv_complex* ai, int* nz, char* eb, int* ie,
              int deriv_len, int scal_len, int eb_len) {
    qv::trace<kS17dgf>(kDgfn, deriv, z, scal, ai, nz, eb, ie, deriv_len, scal_len, eb_len);
}
void s17dgf_(const char* deriv, const qv_complex* z, const char* scal, qv_complex* ai, int* nz, int* ifail,
             int deriv_len, int scal_len) {
    qv::entry<kS17dgf>(s17dgft_, ifail, deriv, z, scal, ai, nz, deriv_len, scal_len);
}
void s17dhft_(const char* deriv, const qv_complex* z, const char* scal, qv_complex* bi, char* eb, int* ie,
              int deriv_len, int scal_len, int eb_len) {
    qv::trace<kS17dhf>(kDhfn, deriv, z, scal, bi, eb, ie, deriv_len, scal_len, eb_len);
}
void s17dhf_(const char* deriv, const qv_complex* z, const char* scal, qv_complex* bi, int* ifail, int deriv_len,
             int scal_len) {
    qv::entry<kS17dhf>(s17dhft_, ifail, deriv, z, scal, bi, deriv_len, scal_len);
}
}  // extern "C"
