// Entry and trace layer of x04caf: a real matrix in full storage, easy form.
#include "print_wrappers.hpp"

namespace {
using namespace qv::desc;
using namespace qv::print_desc;
constexpr qv::Routine kX04caf{
    .name = "X04CAF",
    .args = args(sorder(), proc("WRITER"), hook("WRITER_HOOK"), in<char>("MATRIX"), in<char>("DIAG"), in<int>("M"),
                 in<int>("N"), in<double>("A", ext::max0("LDA"), ext::fn(cols_at_least_1)), in<int>("LDA"),
                 in<char>("TITLE"), in<int>("NOUT"), errbuf(), ifail()),
    .messages = messages({{1, 99999, kMatrix}, {2, 99997, kMatrixDiag}, {3, 99998, kMLda}}),
};
}  // namespace

extern "C" void x04caft_(const int* sorder, qv_line_writer writer, qv_line_writer_hook hook, const char* matrix,
                         const char* diag, const int* m, const int* n, const double* a, const int* lda,
                         const char* title, const int* nout, char* errbuf, int* ierr, int matrix_len, int diag_len,
                         int title_len, int errbuf_len) {
    qv::trace<kX04caf>(x04cafn_, sorder, writer, hook, matrix, diag, m, n, a, lda, title, nout, errbuf, ierr,
                       matrix_len, diag_len, title_len, errbuf_len);
}

extern "C" void x04caf_(const char* matrix, const char* diag, const int* m, const int* n, const double* a,
                        const int* lda, const char* title, int* ifail, int matrix_len, int diag_len, int title_len) {
    const int nout = advisory_unit();
    qv::entry<kX04caf>(x04caft_, ifail, x04bafn_, x04bafnh_, matrix, diag, m, n, a, lda, title, &nout, matrix_len,
                       diag_len, title_len);
}
