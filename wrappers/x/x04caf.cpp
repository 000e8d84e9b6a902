// Entry and trace layer of x04caf: a real matrix in full storage, easy form.
#include "print_wrappers.hpp"
#include "qorvex/frame.h"
#include "qorvex/print.h"

namespace {
using namespace qv::print_desc;
constexpr auto kX04caf = full_easy<double, true>("X04CAF");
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
