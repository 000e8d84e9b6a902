// Entries, trace layers and hooks of the Laplace inversions c06laf (Fourier
// series) and c06lbf, c06lcf (Laguerre expansion). The entries lend their
// engines dummy IUSER and RUSER arrays, which the hooks drop.
#include <cstdint>

#include "c/c06_series_failures.hpp"
#include "qorvex/c06_series.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

// WORK of c06laf: two banks of 2*MXTERM + 1, none for a negative MXTERM.
constexpr auto kBanks = ext::fn(+[](const qv::ArgView& v) {
    const std::int64_t m = v.i("MXTERM");
    return m < 0 ? 0 : static_cast<int>(std::min<std::int64_t>(4 * m + 2, INT32_MAX));
});

constexpr qv::Routine kC06laf{
    .name = "C06LAF",
    .args = cat(procedure("FUN"),
                args(in<int>("N"), in<double>("T", ext::max0("N")), out<double>("VALINV", ext::max0("N")),
                     out<double>("ERREST", ext::max0("N")), in<double>("RELERR"), in<double>("ALPHAB"),
                     in<double>("TFAC"), in<int>("MXTERM"), out<int>("NTERMS"), out<int>("NA"), out<double>("ALOW"),
                     out<double>("AHIGH"), out<int>("NFEVAL"), out<double>("WORK", kBanks)),
                unused_user(), args(errbuf(), ifail())),
    .messages = qv::c06::laf::Set::messages,
};

constexpr qv::Routine kC06lbf{
    .name = "C06LBF",
    .args = cat(procedure("F"),
                args(in<double>("SIGMA0"), inout<double>("SIGMA"), inout<double>("B"), in<double>("EPSTOL"),
                     in<int>("MMAX"), out<int>("MACOEF"), out<double>("ACOEF", ext::max0("MMAX")),
                     out<double>("ERRVEC", ext::val(8))),
                unused_user(), args(errbuf(), ifail())),
    .messages = qv::c06::lbf::Set::messages,
};

constexpr qv::Routine kC06lcf{
    .name = "C06LCF",
    .args = args(in<double>("T"), in<double>("SIGMA"), in<double>("B"), in<int>("MACOEF"),
                 in<double>("ACOEF", ext::max0("MACOEF")), in<double>("ERRVEC", ext::val(8)), out<double>("FINV"),
                 errbuf(), ifail()),
    .messages = qv::c06::lcf::Set::messages,
};
}  // namespace

extern "C" {

void c06laf_funh_(qv_proc fun, const double* pr, const double* pi, double* fr, double* fi, int* iuser,
                  double* ruser) {
    qv::hooks::plain<qv_c06_laplace_fun>(fun, pr, pi, fr, fi, iuser, ruser);
}

void c06laft_(qv_proc fun, qv_c06_laplace_funh funh, const int* n, const double* t, double* valinv, double* errest,
              const double* relerr, const double* alphab, const double* tfac, const int* mxterm, int* nterms,
              int* na, double* alow, double* ahigh, int* nfeval, double* work, int* iuser, double* ruser, char* eb,
              int* ie, int eb_len) {
    qv::trace<kC06laf>(c06lafn_, fun, funh, n, t, valinv, errest, relerr, alphab, tfac, mxterm, nterms, na, alow,
                       ahigh, nfeval, work, iuser, ruser, eb, ie, eb_len);
}

void c06laf_(qv_c06_laplace_fun fun, const int* n, const double* t, double* valinv, double* errest,
             const double* relerr, const double* alphab, const double* tfac, const int* mxterm, int* nterms, int* na,
             double* alow, double* ahigh, int* nfeval, double* work, int* ifail) {
    qv::UnusedUser u;
    qv::entry<kC06laf>(c06laft_, ifail, reinterpret_cast<qv_proc>(fun), c06laf_funh_, n, t, valinv, errest, relerr,
                       alphab, tfac, mxterm, nterms, na, alow, ahigh, nfeval, work, u.iuser, u.ruser);
}

qv_complex c06lbf_fh_(qv_proc f, const qv_complex* s, int* iuser, double* ruser) {
    return qv::hooks::plain<qv_c06_laplace_f>(f, s, iuser, ruser);
}

void c06lbft_(qv_proc f, qv_c06_laplace_fh fh, const double* sigma0, double* sigma, double* b, const double* epstol,
              const int* mmax, int* macoef, double* acoef, double* errvec, int* iuser, double* ruser, char* eb,
              int* ie, int eb_len) {
    qv::trace<kC06lbf>(c06lbfn_, f, fh, sigma0, sigma, b, epstol, mmax, macoef, acoef, errvec, iuser, ruser, eb, ie,
                       eb_len);
}

void c06lbf_(qv_c06_laplace_f f, const double* sigma0, double* sigma, double* b, const double* epstol,
             const int* mmax, int* macoef, double* acoef, double* errvec, int* ifail) {
    qv::UnusedUser u;
    qv::entry<kC06lbf>(c06lbft_, ifail, reinterpret_cast<qv_proc>(f), c06lbf_fh_, sigma0, sigma, b, epstol, mmax,
                       macoef, acoef, errvec, u.iuser, u.ruser);
}

void c06lcft_(const double* t, const double* sigma, const double* b, const int* macoef, const double* acoef,
              const double* errvec, double* finv, char* eb, int* ie, int eb_len) {
    qv::trace<kC06lcf>(c06lcfn_, t, sigma, b, macoef, acoef, errvec, finv, eb, ie, eb_len);
}

void c06lcf_(const double* t, const double* sigma, const double* b, const int* macoef, const double* acoef,
             const double* errvec, double* finv, int* ifail) {
    qv::entry<kC06lcf>(c06lcft_, ifail, t, sigma, b, macoef, acoef, errvec, finv);
}

}  // extern "C"
