// Entry and trace layer of x04cef: a real band matrix in band storage, easy form.
#include "print_wrappers.hpp"
#include "qorvex/frame.h"
#include "qorvex/print.h"

namespace {
using namespace qv::print_desc;
constexpr auto kX04cef = band_easy<double>("X04CEF");
}  // namespace

extern "C" void x04ceft_(const int* sorder, qv_line_writer writer, qv_line_writer_hook hook, const int* m,
                         const int* n, const int* kl, const int* ku, const double* a, const int* lda,
                         const char* title, char* errbuf, int* ierr, int title_len, int errbuf_len) {
    qv::trace<kX04cef>(x04cefn_, sorder, writer, hook, m, n, kl, ku, a, lda, title, errbuf, ierr, title_len,
                       errbuf_len);
}

extern "C" void x04cef_(const int* m, const int* n, const int* kl, const int* ku, const double* a, const int* lda,
                        const char* title, int* ifail, int title_len) {
    qv::entry<kX04cef>(x04ceft_, ifail, x04bafn_, x04bafnh_, m, n, kl, ku, a, lda, title, title_len);
}
