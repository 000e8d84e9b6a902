// Entry and trace layer of x04cff: a real band matrix in band storage, every
// layout argument.
#include "print_wrappers.hpp"

namespace {
using namespace qv::desc;
using namespace qv::print_desc;
constexpr qv::Routine kX04cff{
    .name = "X04CFF",
    .args =
        args(sorder(), proc("WRITER"), hook("WRITER_HOOK"), in<int>("M"), in<int>("N"), in<int>("KL"),
             in<int>("KU"), in<double>("A", ext::max0("LDA"), ext::fn(band_cols)), in<int>("LDA"), in<char>("FORM"),
             in<char>("TITLE"), in<char>("LABROW"), in<char>("RLABS", ext::fn(row_labels)), in<char>("LABCOL"),
             in<char>("CLABS", ext::fn(col_labels)), in<int>("NCOLS"), in<int>("INDENT"), errbuf(), ifail()),
    .messages = messages({{1, 99999, kKl},
                          {2, 99998, kKu},
                          {3, 99996, kBandLda},
                          {4, 99995, kFormat},
                          {5, 99994, kFormat},
                          {6, 99997, kLabels},
                          {7, 99993, kNarrow}}),
};
}  // namespace

extern "C" void x04cfft_(const int* sorder, qv_line_writer writer, qv_line_writer_hook hook, const int* m,
                         const int* n, const int* kl, const int* ku, const double* a, const int* lda,
                         const char* form, const char* title, const char* labrow, const char* rlabs,
                         const char* labcol, const char* clabs, const int* ncols, const int* indent, char* errbuf,
                         int* ierr, int form_len, int title_len, int labrow_len, int rlabs_len, int labcol_len,
                         int clabs_len, int errbuf_len) {
    qv::trace<kX04cff>(x04cffn_, sorder, writer, hook, m, n, kl, ku, a, lda, form, title, labrow, rlabs, labcol,
                       clabs, ncols, indent, errbuf, ierr, form_len, title_len, labrow_len, rlabs_len, labcol_len,
                       clabs_len, errbuf_len);
}

extern "C" void x04cff_(const int* m, const int* n, const int* kl, const int* ku, const double* a, const int* lda,
                        const char* form, const char* title, const char* labrow, const char* rlabs,
                        const char* labcol, const char* clabs, const int* ncols, const int* indent, int* ifail,
                        int form_len, int title_len, int labrow_len, int rlabs_len, int labcol_len, int clabs_len) {
    qv::entry<kX04cff>(x04cfft_, ifail, x04bafn_, x04bafnh_, m, n, kl, ku, a, lda, form, title, labrow, rlabs,
                       labcol, clabs, ncols, indent, form_len, title_len, labrow_len, rlabs_len, labcol_len,
                       clabs_len);
}
