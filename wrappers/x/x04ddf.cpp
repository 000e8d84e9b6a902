// Entry and trace layer of x04ddf: a complex triangular matrix in packed
// storage, every layout argument and element form.
#include "print_wrappers.hpp"

namespace {
using namespace qv::desc;
using namespace qv::print_desc;
constexpr qv::Routine kX04ddf{
    .name = "X04DDF",
    .args =
        args(sorder(), proc("WRITER"), hook("WRITER_HOOK"), in<char>("UPLO"), in<char>("DIAG"), in<int>("N"),
             in<std::complex<double>>("A", ext::fn(packed_len)), in<char>("USEFRM"), in<char>("FORM"),
             in<char>("TITLE"), in<char>("LABROW"), in<char>("RLABS", ext::fn(row_labels_n)), in<char>("LABCOL"),
             in<char>("CLABS", ext::fn(col_labels)), in<int>("NCOLS"), in<int>("INDENT"), errbuf(), ifail()),
    .messages = messages({{1, 99999, kUplo},
                          {2, 99998, kDiag},
                          {3, 99996, kUsefrm},
                          {4, 99995, kFormat},
                          {5, 99994, kFormat},
                          {6, 99997, kLabels},
                          {7, 99993, kNarrow}}),
};
}  // namespace

extern "C" void x04ddft_(const int* sorder, qv_line_writer writer, qv_line_writer_hook hook, const char* uplo,
                         const char* diag, const int* n, const qv_complex* a, const char* usefrm, const char* form,
                         const char* title, const char* labrow, const char* rlabs, const char* labcol,
                         const char* clabs, const int* ncols, const int* indent, char* errbuf, int* ierr,
                         int uplo_len, int diag_len, int usefrm_len, int form_len, int title_len, int labrow_len,
                         int rlabs_len, int labcol_len, int clabs_len, int errbuf_len) {
    qv::trace<kX04ddf>(x04ddfn_, sorder, writer, hook, uplo, diag, n, a, usefrm, form, title, labrow, rlabs, labcol,
                       clabs, ncols, indent, errbuf, ierr, uplo_len, diag_len, usefrm_len, form_len, title_len,
                       labrow_len, rlabs_len, labcol_len, clabs_len, errbuf_len);
}

extern "C" void x04ddf_(const char* uplo, const char* diag, const int* n, const qv_complex* a, const char* usefrm,
                        const char* form, const char* title, const char* labrow, const char* rlabs,
                        const char* labcol, const char* clabs, const int* ncols, const int* indent, int* ifail,
                        int uplo_len, int diag_len, int usefrm_len, int form_len, int title_len, int labrow_len,
                        int rlabs_len, int labcol_len, int clabs_len) {
    qv::entry<kX04ddf>(x04ddft_, ifail, x04bafn_, x04bafnh_, uplo, diag, n, a, usefrm, form, title, labrow, rlabs,
                       labcol, clabs, ncols, indent, uplo_len, diag_len, usefrm_len, form_len, title_len,
                       labrow_len, rlabs_len, labcol_len, clabs_len);
}
