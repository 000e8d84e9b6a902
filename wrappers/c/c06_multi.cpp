// Entries and trace layers of the multiple-sequence transforms with
// caller-kept tables and of the conjugation and unpacking of multiple
// Hermitian sequences.
#include <algorithm>

#include "c/c06_multi_failures.hpp"
#include "qorvex/c06_multi.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
using qv::ext::fn;
using qv::ext::max0;
using qv::c06m::QuarterFailures;
using qv::c06m::ThreeDimFailures;
using qv::c06m::TwoDimFailures;
using qv::c06m::SizeFailures;
using qv::c06m::TableFailures;

int two_n(const qv::ArgView& a) { return 2 * std::max(a.i("N"), 0); }
int two_m(const qv::ArgView& a) { return 2 * std::max(a.i("M"), 0); }

// M sequences of length N as rows of X(M, N), in place, with a table.
constexpr qv::Routine<8, TableFailures::messages.size()> rows_in_place(const char* name) {
    return {.name = name,
            .args = args(in<int>("M"), in<int>("N"), inout<double>("X", max0("M"), max0("N")), letter("INIT"),
                         inout<double>("TRIG", fn(two_n)), out<double>("WORK", max0("M"), max0("N")), errbuf(),
                         ifail()),
            .messages = TableFailures::messages};
}

constexpr auto kC06fpf = rows_in_place("C06FPF");
constexpr auto kC06fqf = rows_in_place("C06FQF");
constexpr auto kC06haf = rows_in_place("C06HAF");

int n_plus_1(const qv::ArgView& a) { return std::max(a.i("N") + 1, 0); }
constexpr qv::Routine kC06hbf{
    .name = "C06HBF",
    .args = args(in<int>("M"), in<int>("N"), inout<double>("X", max0("M"), fn(n_plus_1)), letter("INIT"),
                 inout<double>("TRIG", fn(two_n)), out<double>("WORK", max0("M"), max0("N")), errbuf(), ifail()),
    .messages = TableFailures::messages,
};

// Quarter-wave transforms: DIRECT first.
constexpr qv::Routine<9, QuarterFailures::messages.size()> quarter_wave(const char* name) {
    return {.name = name,
            .args = args(letter("DIRECT"), in<int>("M"), in<int>("N"), inout<double>("X", max0("M"), max0("N")),
                         letter("INIT"), inout<double>("TRIG", fn(two_n)),
                         out<double>("WORK", max0("M"), max0("N")), errbuf(), ifail()),
            .messages = QuarterFailures::messages};
}
constexpr auto kC06hcf = quarter_wave("C06HCF");
constexpr auto kC06hdf = quarter_wave("C06HDF");

constexpr qv::Routine kC06frf{
    .name = "C06FRF",
    .args = args(in<int>("M"), in<int>("N"), inout<double>("X", max0("M"), max0("N")),
                 inout<double>("Y", max0("M"), max0("N")), letter("INIT"), inout<double>("TRIG", fn(two_n)),
                 out<double>("WORK", fn(two_m), max0("N")), errbuf(), ifail()),
    .messages = TableFailures::messages,
};
int two_m_n(const qv::ArgView& a) { return 2 * std::max(a.i("M"), 0) * std::max(a.i("N"), 0); }
int two_n1(const qv::ArgView& a) { return 2 * std::max(a.i("N1"), 0); }
int two_n2(const qv::ArgView& a) { return 2 * std::max(a.i("N2"), 0); }
int two_n3(const qv::ArgView& a) { return 2 * std::max(a.i("N3"), 0); }
int two_all(const qv::ArgView& a) {
    return 2 * std::max(a.i("N1"), 0) * std::max(a.i("N2"), 0) * std::max(a.i("N3"), 0);
}
constexpr qv::Routine kC06fuf{
    .name = "C06FUF",
    .args = args(in<int>("M"), in<int>("N"), inout<double>("X", max0("M"), max0("N")),
                 inout<double>("Y", max0("M"), max0("N")), letter("INIT"), inout<double>("TRIGM", fn(two_m)),
                 inout<double>("TRIGN", fn(two_n)), out<double>("WORK", fn(two_m_n)), errbuf(), ifail()),
    .messages = TwoDimFailures::messages,
};
constexpr qv::Routine kC06fxf{
    .name = "C06FXF",
    .args = args(in<int>("N1"), in<int>("N2"), in<int>("N3"), inout<double>("X", max0("N1"), max0("N2"), max0("N3")),
                 inout<double>("Y", max0("N1"), max0("N2"), max0("N3")), letter("INIT"),
                 inout<double>("TRIGN1", fn(two_n1)), inout<double>("TRIGN2", fn(two_n2)),
                 inout<double>("TRIGN3", fn(two_n3)), out<double>("WORK", fn(two_all)), errbuf(), ifail()),
    .messages = ThreeDimFailures::messages,
};
constexpr qv::Routine kC06gqf{
    .name = "C06GQF",
    .args = args(in<int>("M"), in<int>("N"), inout<double>("X", max0("M"), max0("N")), errbuf(), ifail()),
    .messages = SizeFailures::messages,
};
constexpr qv::Routine kC06gsf{
    .name = "C06GSF",
    .args = args(in<int>("M"), in<int>("N"), in<double>("X", max0("M"), max0("N")),
                 out<double>("U", max0("M"), max0("N")), out<double>("V", max0("M"), max0("N")), errbuf(),
                 ifail()),
    .messages = SizeFailures::messages,
};
}  // namespace

extern "C" {

void c06fpft_(const int* m, const int* n, double* x, const char* init, double* trig, double* work, char* eb,
              int* ie, int init_len, int eb_len) {
    qv::trace<kC06fpf>(c06fpfn_, m, n, x, init, trig, work, eb, ie, init_len, eb_len);
}
void c06fpf_(const int* m, const int* n, double* x, const char* init, double* trig, double* work, int* ifail,
             int init_len) {
    qv::entry<kC06fpf>(c06fpft_, ifail, m, n, x, init, trig, work, init_len);
}

void c06fqft_(const int* m, const int* n, double* x, const char* init, double* trig, double* work, char* eb,
              int* ie, int init_len, int eb_len) {
    qv::trace<kC06fqf>(c06fqfn_, m, n, x, init, trig, work, eb, ie, init_len, eb_len);
}
void c06fqf_(const int* m, const int* n, double* x, const char* init, double* trig, double* work, int* ifail,
             int init_len) {
    qv::entry<kC06fqf>(c06fqft_, ifail, m, n, x, init, trig, work, init_len);
}

void c06frft_(const int* m, const int* n, double* x, double* y, const char* init, double* trig, double* work,
              char* eb, int* ie, int init_len, int eb_len) {
    qv::trace<kC06frf>(c06frfn_, m, n, x, y, init, trig, work, eb, ie, init_len, eb_len);
}
void c06frf_(const int* m, const int* n, double* x, double* y, const char* init, double* trig, double* work,
             int* ifail, int init_len) {
    qv::entry<kC06frf>(c06frft_, ifail, m, n, x, y, init, trig, work, init_len);
}

void c06fuft_(const int* m, const int* n, double* x, double* y, const char* init, double* trigm, double* trign,
              double* work, char* eb, int* ie, int init_len, int eb_len) {
    qv::trace<kC06fuf>(c06fufn_, m, n, x, y, init, trigm, trign, work, eb, ie, init_len, eb_len);
}
void c06fuf_(const int* m, const int* n, double* x, double* y, const char* init, double* trigm, double* trign,
             double* work, int* ifail, int init_len) {
    qv::entry<kC06fuf>(c06fuft_, ifail, m, n, x, y, init, trigm, trign, work, init_len);
}

void c06fxft_(const int* n1, const int* n2, const int* n3, double* x, double* y, const char* init, double* trign1,
              double* trign2, double* trign3, double* work, char* eb, int* ie, int init_len, int eb_len) {
    qv::trace<kC06fxf>(c06fxfn_, n1, n2, n3, x, y, init, trign1, trign2, trign3, work, eb, ie, init_len, eb_len);
}
void c06fxf_(const int* n1, const int* n2, const int* n3, double* x, double* y, const char* init, double* trign1,
             double* trign2, double* trign3, double* work, int* ifail, int init_len) {
    qv::entry<kC06fxf>(c06fxft_, ifail, n1, n2, n3, x, y, init, trign1, trign2, trign3, work, init_len);
}

void c06haft_(const int* m, const int* n, double* x, const char* init, double* trig, double* work, char* eb,
              int* ie, int init_len, int eb_len) {
    qv::trace<kC06haf>(c06hafn_, m, n, x, init, trig, work, eb, ie, init_len, eb_len);
}
void c06haf_(const int* m, const int* n, double* x, const char* init, double* trig, double* work, int* ifail,
             int init_len) {
    qv::entry<kC06haf>(c06haft_, ifail, m, n, x, init, trig, work, init_len);
}

void c06hbft_(const int* m, const int* n, double* x, const char* init, double* trig, double* work, char* eb,
              int* ie, int init_len, int eb_len) {
    qv::trace<kC06hbf>(c06hbfn_, m, n, x, init, trig, work, eb, ie, init_len, eb_len);
}
void c06hbf_(const int* m, const int* n, double* x, const char* init, double* trig, double* work, int* ifail,
             int init_len) {
    qv::entry<kC06hbf>(c06hbft_, ifail, m, n, x, init, trig, work, init_len);
}

void c06hcft_(const char* direct, const int* m, const int* n, double* x, const char* init, double* trig,
              double* work, char* eb, int* ie, int direct_len, int init_len, int eb_len) {
    qv::trace<kC06hcf>(c06hcfn_, direct, m, n, x, init, trig, work, eb, ie, direct_len, init_len, eb_len);
}
void c06hcf_(const char* direct, const int* m, const int* n, double* x, const char* init, double* trig,
             double* work, int* ifail, int direct_len, int init_len) {
    qv::entry<kC06hcf>(c06hcft_, ifail, direct, m, n, x, init, trig, work, direct_len, init_len);
}

void c06hdft_(const char* direct, const int* m, const int* n, double* x, const char* init, double* trig,
              double* work, char* eb, int* ie, int direct_len, int init_len, int eb_len) {
    qv::trace<kC06hdf>(c06hdfn_, direct, m, n, x, init, trig, work, eb, ie, direct_len, init_len, eb_len);
}
void c06hdf_(const char* direct, const int* m, const int* n, double* x, const char* init, double* trig,
             double* work, int* ifail, int direct_len, int init_len) {
    qv::entry<kC06hdf>(c06hdft_, ifail, direct, m, n, x, init, trig, work, direct_len, init_len);
}

void c06gqft_(const int* m, const int* n, double* x, char* eb, int* ie, int eb_len) {
    qv::trace<kC06gqf>(c06gqfn_, m, n, x, eb, ie, eb_len);
}
void c06gqf_(const int* m, const int* n, double* x, int* ifail) { qv::entry<kC06gqf>(c06gqft_, ifail, m, n, x); }

void c06gsft_(const int* m, const int* n, const double* x, double* u, double* v, char* eb, int* ie, int eb_len) {
    qv::trace<kC06gsf>(c06gsfn_, m, n, x, u, v, eb, ie, eb_len);
}
void c06gsf_(const int* m, const int* n, const double* x, double* u, double* v, int* ifail) {
    qv::entry<kC06gsf>(c06gsft_, ifail, m, n, x, u, v);
}

}  // extern "C"
