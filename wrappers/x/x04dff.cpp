// Entry and trace layer of x04dff: a complex band matrix in band storage, every
// layout argument and element form.
#include "print_wrappers.hpp"

namespace {
using namespace qv::desc;
using namespace qv::print_desc;
constexpr qv::Routine kX04dff{
    .name = "X04DFF",
    .args = args(sorder(), proc("WRITER"), hook("WRITER_HOOK"), in<int>("M"), in<int>("N"), in<int>("KL"),
                 in<int>("KU"), in<std::complex<double>>("A", ext::max0("LDA"), ext::fn(band_cols)), in<int>("LDA"),
                 in<char>("USEFRM"), in<char>("FORM"), in<char>("TITLE"), in<char>("LABROW"),
                 in<char>("RLABS", ext::fn(row_labels)), in<char>("LABCOL"), in<char>("CLABS", ext::fn(col_labels)),
                 in<int>("NCOLS"), in<int>("INDENT"), errbuf(), ifail()),
    .messages = messages({{1, 99999, kKl},
                          {2, 99998, kKu},
                          {3, 99997, kBandLda},
                          {4, 99995, kUsefrm},
                          {5, 99994, kFormat},
                          {6, 99993, kFormat},
                          {7, 99996, kLabels},
                          {8, 99992, kNarrow}}),
};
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
