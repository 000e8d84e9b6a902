// Engines of the multiple real, Hermitian and complex transforms and of the
// conjugation and unpacking of multiple Hermitian sequences. The letter and
// the table are checked on the calling thread before any parallel region;
// nothing is changed on a failure but a table built on 'I'.
#include "c/c06_multi_open.hpp"
#include "qorvex/c06_multi.h"
#include "qv/record.hpp"

using namespace qv::c06m;


extern "C" {

void c06fpfn_(const int* m, const int* n, double* x, const char* init, double* trig, double* work, char* errbuf,
              int* ierr, int init_len, int errbuf_len) {
    qv::Record<TableFailures> rec(errbuf, errbuf_len, ierr);
    Factors f;
    if (!open_table(rec, *m, *n, init, init_len, trig, f)) return;
    if (*n > 1) c06fphn_(x, work, m, n, f.ifac, &f.nf, trig);
}

void c06fqfn_(const int* m, const int* n, double* x, const char* init, double* trig, double* work, char* errbuf,
              int* ierr, int init_len, int errbuf_len) {
    qv::Record<TableFailures> rec(errbuf, errbuf_len, ierr);
    Factors f;
    if (!open_table(rec, *m, *n, init, init_len, trig, f)) return;
    c06fqhn_(x, work, m, n, f.ifac, &f.nf, trig);
}

void c06frfn_(const int* m, const int* n, double* x, double* y, const char* init, double* trig, double* work,
              char* errbuf, int* ierr, int init_len, int errbuf_len) {
    qv::Record<TableFailures> rec(errbuf, errbuf_len, ierr);
    Factors f;
    if (!open_table(rec, *m, *n, init, init_len, trig, f)) return;
    c06frpn_(x, y, work, m, n, f.ifac, &f.nf, trig);
}

// Conjugation: negate the imaginary-part columns (N+4)/2 .. N.
void c06gqfn_(const int* m, const int* n, double* x, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<SizeFailures> rec(errbuf, errbuf_len, ierr);
    if (*m < 1) return rec.fail<kM>(*m);
    if (*n < 1) return rec.fail<kN>(*n);
    const long long from = static_cast<long long>(*m) * ((*n + 4) / 2 - 1);
    const long long to = static_cast<long long>(*m) * *n;
    for (long long i = from; i < to; ++i) x[i] = -x[i];
}

// Unpacking into full complex sequences, column pair by column pair.
void c06gsfn_(const int* m, const int* n, const double* x, double* u, double* v, char* errbuf, int* ierr,
              int errbuf_len) {
    qv::Record<SizeFailures> rec(errbuf, errbuf_len, ierr);
    if (*m < 1) return rec.fail<kM>(*m);
    if (*n < 1) return rec.fail<kN>(*n);
    const long long mm = *m, nn = *n;
    auto at = [&](long long row, long long col) { return row + mm * col; };
    for (long long i = 0; i < mm; ++i) u[at(i, 0)] = x[at(i, 0)], v[at(i, 0)] = 0.0;
    for (long long k = 1; k <= (nn - 1) / 2; ++k)
        for (long long i = 0; i < mm; ++i) {
            const double re = x[at(i, k)], im = x[at(i, nn - k)];
            u[at(i, k)] = re;
            v[at(i, k)] = im;
            u[at(i, nn - k)] = re;
            v[at(i, nn - k)] = -im;
        }
    if (nn % 2 == 0)
        for (long long i = 0; i < mm; ++i) u[at(i, nn / 2)] = x[at(i, nn / 2)], v[at(i, nn / 2)] = 0.0;
}

}  // extern "C"
