// Entries and trace layers of the matrix exponentials f01ecf and f01fcf.
#include <complex>

#include "f/f01_failures.hpp"
#include "qorvex/f01.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

template <class T, class Set>
constexpr auto exp_routine(const char* name) {
    return qv::Routine{
        .name = name,
        .args = args(sorder(), in<int>("N"), inout<T>("A", ext::max0("LDA"), ext::max0("N")), in<int>("LDA"), errbuf(),
                     ifail()),
        .messages = Set::messages,
    };
}
constexpr auto kF01ecf = exp_routine<double, qv::f01::ex::RealSet>("F01ECF");
constexpr auto kF01fcf = exp_routine<std::complex<double>, qv::f01::ex::ComplexSet>("F01FCF");
}  // namespace

extern "C" {

void f01ecft_(const int* so, const int* n, double* a, const int* lda, char* eb, int* ie, int ebl) {
    qv::trace<kF01ecf>(f01ecfn_, so, n, a, lda, eb, ie, ebl);
}
void f01ecf_(const int* n, double* a, const int* lda, int* ifail) { qv::entry<kF01ecf>(f01ecft_, ifail, n, a, lda); }

void f01fcft_(const int* so, const int* n, qv_complex* a, const int* lda, char* eb, int* ie, int ebl) {
    qv::trace<kF01fcf>(f01fcfn_, so, n, a, lda, eb, ie, ebl);
}
void f01fcf_(const int* n, qv_complex* a, const int* lda, int* ifail) {
    qv::entry<kF01fcf>(f01fcft_, ifail, n, a, lda);
}

}  // extern "C"
