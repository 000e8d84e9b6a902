// The triangular solve (DTRSM): checks, the trivial cases, then one parallel
// region in which every thread solves its static share of the right-hand
// sides (columns of B for side 'L', rows for side 'R') through the blocking
// levels, with a private workspace; a thread whose workspace cannot be
// allocated solves its share unblocked.
#include "f/f06_l3_trsm_smp.hpp"
#include "qorvex/f06_level3.h"

extern "C" void f06yjvn_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m,
                         const int* n, const double* alpha, const double* a, const int* lda, double* b,
                         const int* ldb, double* work, const int* lwork, const char* name, int side_len,
                         int uplo_len, int transa_len, int diag_len, int name_len) {
    qv::l3::trsm_thread<double>(side, uplo, transa, diag, m, n, alpha, a, lda, b, ldb, work, lwork, name, name_len,
                                f06yjwn_, f06yjun_);
}

extern "C" void f06yjfn_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m,
                         const int* n, const double* alpha, const double* a, const int* lda, double* b,
                         const int* ldb, const char* name, int side_len, int uplo_len, int transa_len, int diag_len,
                         int name_len) {
    qv::l3::trsm_threads<double>(side, uplo, transa, diag, m, n, alpha, a, lda, b, ldb, name, name_len, f06yjvn_);
}
