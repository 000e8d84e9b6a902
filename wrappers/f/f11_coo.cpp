// Entries and trace layers of the coordinate-storage products (f11xaf,
// f11xnf, f11xef, f11xsf) and sorters (f11zaf, f11zbf, f11znf, f11zpf).
#include <algorithm>
#include <complex>

#include "f/f11_failures.hpp"
#include "qorvex/f11_coo.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;
using C = std::complex<double>;

int row_starts(const qv::ArgView& v) { return std::max(v.i("N") + 1, 1); }

template <class T, class Set>
constexpr auto general_product(const char* name) {
    return qv::Routine{
        .name = name,
        .args = args(letter("TRANS"), in<int>("N"), in<int>("NNZ"), in<T>("A", ext::max0("NNZ")),
                     in<int>("IROW", ext::max0("NNZ")), in<int>("ICOL", ext::max0("NNZ")), letter("CHECK"),
                     in<T>("X", ext::max0("N")), out<T>("Y", ext::max0("N")), errbuf(), ifail()),
        .messages = Set::messages,
    };
}
template <class T, class Set>
constexpr auto lower_product(const char* name) {
    return qv::Routine{
        .name = name,
        .args = args(in<int>("N"), in<int>("NNZ"), in<T>("A", ext::max0("NNZ")), in<int>("IROW", ext::max0("NNZ")),
                     in<int>("ICOL", ext::max0("NNZ")), letter("CHECK"), in<T>("X", ext::max0("N")),
                     out<T>("Y", ext::max0("N")), errbuf(), ifail()),
        .messages = Set::messages,
    };
}
// The sorted arrays are logged with the NNZ of the moment: the count on
// entry, the count kept on exit.
template <class T, class Set>
constexpr auto sorter(const char* name) {
    return qv::Routine{
        .name = name,
        .args = args(in<int>("N"), inout<int>("NNZ"), inout<T>("A", ext::max1("NNZ")),
                     inout<int>("IROW", ext::max1("NNZ")), inout<int>("ICOL", ext::max1("NNZ")), letter("DUP"),
                     letter("ZER"), out<int>("ISTR", ext::fn(row_starts)), out<int>("IWORK", ext::max0("N")),
                     errbuf(), ifail()),
        .messages = Set::messages,
    };
}

constexpr auto kF11xaf = general_product<double, qv::f11::F11xafFailures>("F11XAF");
constexpr auto kF11xnf = general_product<C, qv::f11::F11xnfFailures>("F11XNF");
constexpr auto kF11xef = lower_product<double, qv::f11::F11xefFailures>("F11XEF");
constexpr auto kF11xsf = lower_product<C, qv::f11::F11xsfFailures>("F11XSF");
constexpr auto kF11zaf = sorter<double, qv::f11::F11zafFailures>("F11ZAF");
constexpr auto kF11zbf = sorter<double, qv::f11::F11zbfFailures>("F11ZBF");
constexpr auto kF11znf = sorter<C, qv::f11::F11znfFailures>("F11ZNF");
constexpr auto kF11zpf = sorter<C, qv::f11::F11zpfFailures>("F11ZPF");
}  // namespace

extern "C" {

void f11xaft_(const char* trans, const int* n, const int* nnz, const double* a, const int* irow, const int* icol,
              const char* check, const double* x, double* y, char* eb, int* ie, int trans_len, int check_len,
              int eb_len) {
    qv::trace<kF11xaf>(f11xafn_, trans, n, nnz, a, irow, icol, check, x, y, eb, ie, trans_len, check_len, eb_len);
}
void f11xaf_(const char* trans, const int* n, const int* nnz, const double* a, const int* irow, const int* icol,
             const char* check, const double* x, double* y, int* ifail, int trans_len, int check_len) {
    qv::entry<kF11xaf>(f11xaft_, ifail, trans, n, nnz, a, irow, icol, check, x, y, trans_len, check_len);
}

void f11xnft_(const char* trans, const int* n, const int* nnz, const qv_complex* a, const int* irow,
              const int* icol, const char* check, const qv_complex* x, qv_complex* y, char* eb, int* ie,
              int trans_len, int check_len, int eb_len) {
    qv::trace<kF11xnf>(f11xnfn_, trans, n, nnz, a, irow, icol, check, x, y, eb, ie, trans_len, check_len, eb_len);
}
void f11xnf_(const char* trans, const int* n, const int* nnz, const qv_complex* a, const int* irow, const int* icol,
             const char* check, const qv_complex* x, qv_complex* y, int* ifail, int trans_len, int check_len) {
    qv::entry<kF11xnf>(f11xnft_, ifail, trans, n, nnz, a, irow, icol, check, x, y, trans_len, check_len);
}

void f11xeft_(const int* n, const int* nnz, const double* a, const int* irow, const int* icol, const char* check,
              const double* x, double* y, char* eb, int* ie, int check_len, int eb_len) {
    qv::trace<kF11xef>(f11xefn_, n, nnz, a, irow, icol, check, x, y, eb, ie, check_len, eb_len);
}
void f11xef_(const int* n, const int* nnz, const double* a, const int* irow, const int* icol, const char* check,
             const double* x, double* y, int* ifail, int check_len) {
    qv::entry<kF11xef>(f11xeft_, ifail, n, nnz, a, irow, icol, check, x, y, check_len);
}

void f11xsft_(const int* n, const int* nnz, const qv_complex* a, const int* irow, const int* icol,
              const char* check, const qv_complex* x, qv_complex* y, char* eb, int* ie, int check_len, int eb_len) {
    qv::trace<kF11xsf>(f11xsfn_, n, nnz, a, irow, icol, check, x, y, eb, ie, check_len, eb_len);
}
void f11xsf_(const int* n, const int* nnz, const qv_complex* a, const int* irow, const int* icol, const char* check,
             const qv_complex* x, qv_complex* y, int* ifail, int check_len) {
    qv::entry<kF11xsf>(f11xsft_, ifail, n, nnz, a, irow, icol, check, x, y, check_len);
}

void f11zaft_(const int* n, int* nnz, double* a, int* irow, int* icol, const char* dup, const char* zer, int* istr,
              int* iwork, char* eb, int* ie, int dup_len, int zer_len, int eb_len) {
    qv::trace<kF11zaf>(f11zafn_, n, nnz, a, irow, icol, dup, zer, istr, iwork, eb, ie, dup_len, zer_len, eb_len);
}
void f11zaf_(const int* n, int* nnz, double* a, int* irow, int* icol, const char* dup, const char* zer, int* istr,
             int* iwork, int* ifail, int dup_len, int zer_len) {
    qv::entry<kF11zaf>(f11zaft_, ifail, n, nnz, a, irow, icol, dup, zer, istr, iwork, dup_len, zer_len);
}

void f11zbft_(const int* n, int* nnz, double* a, int* irow, int* icol, const char* dup, const char* zer, int* istr,
              int* iwork, char* eb, int* ie, int dup_len, int zer_len, int eb_len) {
    qv::trace<kF11zbf>(f11zbfn_, n, nnz, a, irow, icol, dup, zer, istr, iwork, eb, ie, dup_len, zer_len, eb_len);
}
void f11zbf_(const int* n, int* nnz, double* a, int* irow, int* icol, const char* dup, const char* zer, int* istr,
             int* iwork, int* ifail, int dup_len, int zer_len) {
    qv::entry<kF11zbf>(f11zbft_, ifail, n, nnz, a, irow, icol, dup, zer, istr, iwork, dup_len, zer_len);
}

void f11znft_(const int* n, int* nnz, qv_complex* a, int* irow, int* icol, const char* dup, const char* zer,
              int* istr, int* iwork, char* eb, int* ie, int dup_len, int zer_len, int eb_len) {
    qv::trace<kF11znf>(f11znfn_, n, nnz, a, irow, icol, dup, zer, istr, iwork, eb, ie, dup_len, zer_len, eb_len);
}
void f11znf_(const int* n, int* nnz, qv_complex* a, int* irow, int* icol, const char* dup, const char* zer,
             int* istr, int* iwork, int* ifail, int dup_len, int zer_len) {
    qv::entry<kF11znf>(f11znft_, ifail, n, nnz, a, irow, icol, dup, zer, istr, iwork, dup_len, zer_len);
}

void f11zpft_(const int* n, int* nnz, qv_complex* a, int* irow, int* icol, const char* dup, const char* zer,
              int* istr, int* iwork, char* eb, int* ie, int dup_len, int zer_len, int eb_len) {
    qv::trace<kF11zpf>(f11zpfn_, n, nnz, a, irow, icol, dup, zer, istr, iwork, eb, ie, dup_len, zer_len, eb_len);
}
void f11zpf_(const int* n, int* nnz, qv_complex* a, int* irow, int* icol, const char* dup, const char* zer,
             int* istr, int* iwork, int* ifail, int dup_len, int zer_len) {
    qv::entry<kF11zpf>(f11zpft_, ifail, n, nnz, a, irow, icol, dup, zer, istr, iwork, dup_len, zer_len);
}

}  // extern "C"
