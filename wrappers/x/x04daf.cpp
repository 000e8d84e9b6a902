// Entry and trace layer of x04daf: a complex matrix in full storage, easy form.
#include "print_wrappers.hpp"
#include "qorvex/frame.h"
#include "qorvex/print.h"

namespace {
using namespace qv::print_desc;
constexpr auto kX04daf = full_easy<std::complex<double>, true>("X04DAF");
}  // namespace

extern "C" void x04daft_(const int* sorder, qv_line_writer writer, qv_line_writer_hook hook, const char* matrix,
                         const char* diag, const int* m, const int* n, const qv_complex* a, const int* lda,
                         const char* title, const int* nout, char* errbuf, int* ierr, int matrix_len, int diag_len,
                         int title_len, int errbuf_len) {
    qv::trace<kX04daf>(x04dafn_, sorder, writer, hook, matrix, diag, m, n, a, lda, title, nout, errbuf, ierr,
                       matrix_len, diag_len, title_len, errbuf_len);
}

extern "C" void x04daf_(const char* matrix, const char* diag, const int* m, const int* n, const qv_complex* a,
                        const int* lda, const char* title, int* ifail, int matrix_len, int diag_len, int title_len) {
    const int nout = advisory_unit();
    qv::entry<kX04daf>(x04daft_, ifail, x04bafn_, x04bafnh_, matrix, diag, m, n, a, lda, title, &nout, matrix_len,
                       diag_len, title_len);
}
