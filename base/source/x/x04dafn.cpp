// Complex general or trapezoidal matrix with the library's layout: real parts
// above imaginary parts, data default format, row and column numbers, 80
// columns, no indentation.
#include "print_engines.hpp"
#include "qorvex/print.h"

extern "C" void x04dafn_(qv_line_writer writer, qv_line_writer_hook hook, const char* matrix, const char* diag,
                         const int* m, const int* n, const qv_complex* a, const int* lda, const char* title,
                         const int* nout, char* errbuf, int* ierr, int matrix_len, int diag_len, int title_len,
                         int errbuf_len) {
    qv::Record<qv::print::FullEasyFailures> rec(errbuf, errbuf_len, ierr);
    if (!qv::print::easy_full_ok(matrix, matrix_len, diag, diag_len, *m, *lda, rec)) return;
    const int ncols = 80, indent = 0;
    int inner = 0;
    x04dbfn_(writer, hook, matrix, diag, m, n, a, lda, "Above", " ", title, "I", " ", "I", " ", &ncols, &indent,
             nout, errbuf, &inner, matrix_len, diag_len, 5, 1, title_len, 1, 1, 1, 1, errbuf_len);
}
