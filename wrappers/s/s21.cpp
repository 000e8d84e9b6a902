// Entries and trace layers of the elliptic integrals and functions: Carlson's
// symmetric integrals, the Legendre forms, the Jacobian elliptic and theta
// functions and the complex general integral of the second kind.
#include <complex>

#include "qorvex/s.h"
#include "qv/routine.hpp"
#include "qv/sfun.hpp"
#include "s/s21_failures.hpp"

namespace {
using namespace qv::desc;
using namespace qv::s21;
using cplx = std::complex<double>;

template <class Set>
constexpr auto real_args1(const char* name, const char* a) {
    return qv::Routine<3, Set::messages.size()>{
        .name = name, .args = args(in<double>(a), errbuf(), ifail()), .messages = Set::messages};
}
template <class Set>
constexpr auto real_args2(const char* name, const char* a, const char* b) {
    return qv::Routine<4, Set::messages.size()>{
        .name = name, .args = args(in<double>(a), in<double>(b), errbuf(), ifail()), .messages = Set::messages};
}
template <class Set>
constexpr auto real_args3(const char* name, const char* a, const char* b, const char* c) {
    return qv::Routine<5, Set::messages.size()>{
        .name = name,
        .args = args(in<double>(a), in<double>(b), in<double>(c), errbuf(), ifail()),
        .messages = Set::messages};
}

constexpr qv::Routine kS21baf = real_args2<S21bafFailures>("S21BAF", "X", "Y");
constexpr qv::Routine kS21bbf = real_args3<S21bbfFailures>("S21BBF", "X", "Y", "Z");
constexpr qv::Routine kS21bcf = real_args3<S21bcfFailures>("S21BCF", "X", "Y", "Z");
constexpr qv::Routine kS21bdf{
    .name = "S21BDF",
    .args = args(in<double>("X"), in<double>("Y"), in<double>("Z"), in<double>("R"), errbuf(), ifail()),
    .messages = S21bdfFailures::messages,
};
constexpr qv::Routine kS21bef = real_args2<S21befFailures>("S21BEF", "PHI", "DM");
constexpr qv::Routine kS21bff = real_args2<S21bffFailures>("S21BFF", "PHI", "DM");
constexpr qv::Routine kS21bgf = real_args3<S21bgfFailures>("S21BGF", "DN", "PHI", "DM");
constexpr qv::Routine kS21bhf = real_args1<S21bhfFailures>("S21BHF", "DM");
constexpr qv::Routine kS21bjf = real_args1<S21bjfFailures>("S21BJF", "DM");
constexpr qv::Routine kS21caf{
    .name = "S21CAF",
    .args = args(in<double>("U"), in<double>("M"), out<double>("SN"), out<double>("CN"), out<double>("DN"), errbuf(),
                 ifail()),
    .messages = S21cafFailures::messages,
};
constexpr qv::Routine kS21cbf{
    .name = "S21CBF",
    .args = args(in<cplx>("Z"), in<double>("AK2"), out<cplx>("SN"), out<cplx>("CN"), out<cplx>("DN"), errbuf(),
                 ifail()),
    .messages = S21cbfFailures::messages,
};
constexpr qv::Routine kS21ccf{
    .name = "S21CCF",
    .args = args(in<int>("K"), in<double>("X"), in<double>("Q"), errbuf(), ifail()),
    .messages = S21ccfFailures::messages,
    .value = qv::Kind::Real,
};
constexpr qv::Routine kS21daf{
    .name = "S21DAF",
    .args = args(in<cplx>("Z"), in<double>("AKP"), in<double>("A"), in<double>("B"), errbuf(), ifail()),
    .messages = S21dafFailures::messages,
    .value = qv::Kind::Complex,
};
}  // namespace

extern "C" {
double s21baft_(const double* x, const double* y, char* eb, int* ie, int eb_len) {
    return qv::trace<kS21baf>(s21bafn_, x, y, eb, ie, eb_len);
}
double s21baf_(const double* x, const double* y, int* ifail) { return qv::entry<kS21baf>(s21baft_, ifail, x, y); }
double s21bbft_(const double* x, const double* y, const double* z, char* eb, int* ie, int eb_len) {
    return qv::trace<kS21bbf>(s21bbfn_, x, y, z, eb, ie, eb_len);
}
double s21bbf_(const double* x, const double* y, const double* z, int* ifail) {
    return qv::entry<kS21bbf>(s21bbft_, ifail, x, y, z);
}
double s21bcft_(const double* x, const double* y, const double* z, char* eb, int* ie, int eb_len) {
    return qv::trace<kS21bcf>(s21bcfn_, x, y, z, eb, ie, eb_len);
}
double s21bcf_(const double* x, const double* y, const double* z, int* ifail) {
    return qv::entry<kS21bcf>(s21bcft_, ifail, x, y, z);
}
double s21bdft_(const double* x, const double* y, const double* z, const double* r, char* eb, int* ie, int eb_len) {
    return qv::trace<kS21bdf>(s21bdfn_, x, y, z, r, eb, ie, eb_len);
}
double s21bdf_(const double* x, const double* y, const double* z, const double* r, int* ifail) {
    return qv::entry<kS21bdf>(s21bdft_, ifail, x, y, z, r);
}
double s21beft_(const double* phi, const double* dm, char* eb, int* ie, int eb_len) {
    return qv::trace<kS21bef>(s21befn_, phi, dm, eb, ie, eb_len);
}
double s21bef_(const double* phi, const double* dm, int* ifail) { return qv::entry<kS21bef>(s21beft_, ifail, phi, dm); }
double s21bfft_(const double* phi, const double* dm, char* eb, int* ie, int eb_len) {
    return qv::trace<kS21bff>(s21bffn_, phi, dm, eb, ie, eb_len);
}
double s21bff_(const double* phi, const double* dm, int* ifail) { return qv::entry<kS21bff>(s21bfft_, ifail, phi, dm); }
double s21bgft_(const double* dn, const double* phi, const double* dm, char* eb, int* ie, int eb_len) {
    return qv::trace<kS21bgf>(s21bgfn_, dn, phi, dm, eb, ie, eb_len);
}
double s21bgf_(const double* dn, const double* phi, const double* dm, int* ifail) {
    return qv::entry<kS21bgf>(s21bgft_, ifail, dn, phi, dm);
}
double s21bhft_(const double* dm, char* eb, int* ie, int eb_len) { return qv::trace<kS21bhf>(s21bhfn_, dm, eb, ie, eb_len); }
double s21bhf_(const double* dm, int* ifail) { return qv::entry<kS21bhf>(s21bhft_, ifail, dm); }
double s21bjft_(const double* dm, char* eb, int* ie, int eb_len) { return qv::trace<kS21bjf>(s21bjfn_, dm, eb, ie, eb_len); }
double s21bjf_(const double* dm, int* ifail) { return qv::entry<kS21bjf>(s21bjft_, ifail, dm); }
void s21caft_(const double* u, const double* m, double* sn, double* cn, double* dn, char* eb, int* ie, int eb_len) {
    qv::trace<kS21caf>(s21cafn_, u, m, sn, cn, dn, eb, ie, eb_len);
}
void s21caf_(const double* u, const double* m, double* sn, double* cn, double* dn, int* ifail) {
    qv::entry<kS21caf>(s21caft_, ifail, u, m, sn, cn, dn);
}
void s21cbft_(const qv_complex* z, const double* ak2, qv_complex* sn, qv_complex* cn, qv_complex* dn, char* eb, int* ie,
              int eb_len) {
    qv::trace<kS21cbf>(s21cbfn_, z, ak2, sn, cn, dn, eb, ie, eb_len);
}
void s21cbf_(const qv_complex* z, const double* ak2, qv_complex* sn, qv_complex* cn, qv_complex* dn, int* ifail) {
    qv::entry<kS21cbf>(s21cbft_, ifail, z, ak2, sn, cn, dn);
}
double s21ccft_(const int* k, const double* x, const double* q, char* eb, int* ie, int eb_len) {
    return qv::trace<kS21ccf>(s21ccfn_, k, x, q, eb, ie, eb_len);
}
double s21ccf_(const int* k, const double* x, const double* q, int* ifail) {
    return qv::entry<kS21ccf>(s21ccft_, ifail, k, x, q);
}
qv_complex s21daft_(const qv_complex* z, const double* akp, const double* a, const double* b, char* eb, int* ie,
                    int eb_len) {
    return qv::trace<kS21daf>(s21dafn_, z, akp, a, b, eb, ie, eb_len);
}
qv_complex s21daf_(const qv_complex* z, const double* akp, const double* a, const double* b, int* ifail) {
    return qv::entry<kS21daf>(s21daft_, ifail, z, akp, a, b);
}
}  // extern "C"
