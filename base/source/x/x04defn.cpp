// Complex band matrix with the library's layout, real parts above imaginary
// parts.
#include "print_engines.hpp"
#include "qorvex/print.h"

extern "C" void x04defn_(qv_line_writer writer, qv_line_writer_hook hook, const int* m, const int* n, const int* kl,
                         const int* ku, const qv_complex* a, const int* lda, const char* title, char* errbuf,
                         int* ierr, int title_len, int errbuf_len) {
    qv::Record<qv::print::BandEasyFailures> rec(errbuf, errbuf_len, ierr);
    if (!qv::print::easy_band_ok(*kl, *ku, *lda, rec)) return;
    const int ncols = 80, indent = 0;
    int inner = 0;
    x04dffn_(writer, hook, m, n, kl, ku, a, lda, "Above", " ", title, "I", " ", "I", " ", &ncols, &indent, errbuf,
             &inner, 5, 1, title_len, 1, 1, 1, 1, errbuf_len);
}
