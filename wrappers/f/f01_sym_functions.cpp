// Entries, trace layers and hooks of the functions of symmetric and
// Hermitian matrices: the exponentials f01edf, f01fdf and a caller's
// function f01eff, f01fff.
#include <complex>

#include "f/f01_failures.hpp"
#include "qorvex/f01.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;
using C = std::complex<double>;

template <class T, class Set>
constexpr auto exp_routine(const char* name) {
    return qv::Routine{
        .name = name,
        .args = args(sorder(), letter("UPLO"), in<int>("N"), inout<T>("A", ext::max0("LDA"), ext::max0("N")),
                     in<int>("LDA"), errbuf(), ifail()),
        .messages = Set::messages,
    };
}
template <class T>
constexpr auto user_routine(const char* name) {
    return qv::Routine{
        .name = name,
        .args = cat(args(in<int>("SORDER"), letter("UPLO"), in<int>("N"),
                         inout<T>("A", ext::max0("LDA"), ext::max0("N")), in<int>("LDA")),
                    procedure("F"), user(ext::val(0), ext::val(0)), args(out<int>("IFLAG"), errbuf(), ifail())),
        .messages = qv::f01::fn::UserSet::messages,
    };
}

constexpr auto kF01edf = exp_routine<double, qv::f01::fn::ExpSet>("F01EDF");
constexpr auto kF01fdf = exp_routine<C, qv::f01::fn::HermExpSet>("F01FDF");
constexpr auto kF01eff = user_routine<double>("F01EFF");
constexpr auto kF01fff = user_routine<C>("F01FFF");
constexpr int kColumnMajor = 1;
}  // namespace

extern "C" {

void f01edft_(const int* so, const char* uplo, const int* n, double* a, const int* lda, char* eb, int* ie, int ul,
              int ebl) {
    qv::trace<kF01edf>(f01edfn_, so, uplo, n, a, lda, eb, ie, ul, ebl);
}
void f01edf_(const char* uplo, const int* n, double* a, const int* lda, int* ifail, int ul) {
    qv::entry<kF01edf>(f01edft_, ifail, uplo, n, a, lda, ul);
}

void f01fdft_(const int* so, const char* uplo, const int* n, qv_complex* a, const int* lda, char* eb, int* ie, int ul,
              int ebl) {
    qv::trace<kF01fdf>(f01fdfn_, so, uplo, n, a, lda, eb, ie, ul, ebl);
}
void f01fdf_(const char* uplo, const int* n, qv_complex* a, const int* lda, int* ifail, int ul) {
    qv::entry<kF01fdf>(f01fdft_, ifail, uplo, n, a, lda, ul);
}

void f01eff_fh_(qv_proc f, int* iflag, const int* n, const double* x, double* fx, int* iuser, double* ruser) {
    qv::hooks::pass<qv_f01_fun>(f, iflag, n, x, fx, iuser, ruser);
}
void f01efft_(const int* so, const char* uplo, const int* n, double* a, const int* lda, qv_proc f, qv_f01_fun_hook fh,
              int* iuser, double* ruser, int* iflag, char* eb, int* ie, int ul, int ebl) {
    qv::trace<kF01eff>(f01effn_, so, uplo, n, a, lda, f, fh, iuser, ruser, iflag, eb, ie, ul, ebl);
}
void f01eff_(const char* uplo, const int* n, double* a, const int* lda, qv_f01_fun f, int* iuser, double* ruser,
             int* iflag, int* ifail, int ul) {
    qv::entry<kF01eff>(f01efft_, ifail, &kColumnMajor, uplo, n, a, lda, reinterpret_cast<qv_proc>(f), f01eff_fh_,
                       iuser, ruser, iflag, ul);
}

void f01fff_fh_(qv_proc f, int* iflag, const int* n, const double* x, double* fx, int* iuser, double* ruser) {
    qv::hooks::pass<qv_f01_fun>(f, iflag, n, x, fx, iuser, ruser);
}
void f01ffft_(const int* so, const char* uplo, const int* n, qv_complex* a, const int* lda, qv_proc f,
              qv_f01_fun_hook fh, int* iuser, double* ruser, int* iflag, char* eb, int* ie, int ul, int ebl) {
    qv::trace<kF01fff>(f01fffn_, so, uplo, n, a, lda, f, fh, iuser, ruser, iflag, eb, ie, ul, ebl);
}
void f01fff_(const char* uplo, const int* n, qv_complex* a, const int* lda, qv_f01_fun f, int* iuser, double* ruser,
             int* iflag, int* ifail, int ul) {
    qv::entry<kF01fff>(f01ffft_, ifail, &kColumnMajor, uplo, n, a, lda, reinterpret_cast<qv_proc>(f), f01fff_fh_,
                       iuser, ruser, iflag, ul);
}

}  // extern "C"
