// Entry and trace layer of x04def: a complex band matrix in band storage, easy form.
#include "print_wrappers.hpp"
#include "qorvex/frame.h"
#include "qorvex/print.h"

namespace {
using namespace qv::print_desc;
constexpr auto kX04def = band_easy<std::complex<double>>("X04DEF");
}  // namespace

extern "C" void x04deft_(const int* sorder, qv_line_writer writer, qv_line_writer_hook hook, const int* m,
                         const int* n, const int* kl, const int* ku, const qv_complex* a, const int* lda,
                         const char* title, char* errbuf, int* ierr, int title_len, int errbuf_len) {
    qv::trace<kX04def>(x04defn_, sorder, writer, hook, m, n, kl, ku, a, lda, title, errbuf, ierr, title_len,
                       errbuf_len);
}

extern "C" void x04def_(const int* m, const int* n, const int* kl, const int* ku, const qv_complex* a,
                        const int* lda, const char* title, int* ifail, int title_len) {
    qv::entry<kX04def>(x04deft_, ifail, x04bafn_, x04bafnh_, m, n, kl, ku, a, lda, title, title_len);
}
