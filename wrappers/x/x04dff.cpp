// Entry and trace layer of x04dff: a complex band matrix in band storage, every
// layout argument and element form.
#include "print_wrappers.hpp"
#include "qorvex/frame.h"
#include "qorvex/print.h"

namespace {
using namespace qv::print_desc;
constexpr auto kX04dff = band_comprehensive<std::complex<double>, true>("X04DFF");
}  // namespace

extern "C" void x04dfft_(const int* sorder, qv_line_writer writer, qv_line_writer_hook hook, const int* m,
                         const int* n, const int* kl, const int* ku, const qv_complex* a, const int* lda,
                         const char* usefrm, const char* form, const char* title, const char* labrow,
                         const char* rlabs, const char* labcol, const char* clabs, const int* ncols,
                         const int* indent, char* errbuf, int* ierr, int usefrm_len, int form_len, int title_len,
                         int labrow_len, int rlabs_len, int labcol_len, int clabs_len, int errbuf_len) {
    qv::trace<kX04dff>(x04dffn_, sorder, writer, hook, m, n, kl, ku, a, lda, usefrm, form, title, labrow, rlabs,
                       labcol, clabs, ncols, indent, errbuf, ierr, usefrm_len, form_len, title_len, labrow_len,
                       rlabs_len, labcol_len, clabs_len, errbuf_len);
}

extern "C" void x04dff_(const int* m, const int* n, const int* kl, const int* ku, const qv_complex* a,
                        const int* lda, const char* usefrm, const char* form, const char* title, const char* labrow,
                        const char* rlabs, const char* labcol, const char* clabs, const int* ncols,
                        const int* indent, int* ifail, int usefrm_len, int form_len, int title_len, int labrow_len,
                        int rlabs_len, int labcol_len, int clabs_len) {
    qv::entry<kX04dff>(x04dfft_, ifail, x04bafn_, x04bafnh_, m, n, kl, ku, a, lda, usefrm, form, title, labrow,
                       rlabs, labcol, clabs, ncols, indent, usefrm_len, form_len, title_len, labrow_len, rlabs_len,
                       labcol_len, clabs_len);
}
