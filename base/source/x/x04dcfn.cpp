// Complex packed triangular matrix with the library's layout, real parts above
// imaginary parts.
#include "print_engines.hpp"
#include "qorvex/print.h"

extern "C" void x04dcfn_(qv_line_writer writer, qv_line_writer_hook hook, const char* uplo, const char* diag,
                         const int* n, const qv_complex* a, const char* title, char* errbuf, int* ierr,
                         int uplo_len, int diag_len, int title_len, int errbuf_len) {
    qv::Record<qv::print::PackedEasyFailures> rec(errbuf, errbuf_len, ierr);
    if (!qv::print::easy_packed_ok(uplo, uplo_len, diag, diag_len, rec)) return;
    const int ncols = 80, indent = 0;
    x04ddfn_(writer, hook, uplo, diag, n, a, "Above", " ", title, "I", " ", "I", " ", &ncols, &indent, errbuf, ierr,
             uplo_len, diag_len, 5, 1, title_len, 1, 1, 1, 1, errbuf_len);
}
