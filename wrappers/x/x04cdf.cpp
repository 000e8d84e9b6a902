// Entry and trace layer of x04cdf: a real triangular matrix in packed storage,
// every layout argument.
#include "print_wrappers.hpp"

namespace {
using namespace qv::desc;
using namespace qv::print_desc;
constexpr qv::Routine kX04cdf{
    .name = "X04CDF",
    .args = args(sorder(), proc("WRITER"), hook("WRITER_HOOK"), in<char>("UPLO"), in<char>("DIAG"), in<int>("N"),
                 in<double>("A", ext::fn(packed_len)), in<char>("FORM"), in<char>("TITLE"), in<char>("LABROW"),
                 in<char>("RLABS", ext::fn(row_labels_n)), in<char>("LABCOL"),
                 in<char>("CLABS", ext::fn(col_labels)), in<int>("NCOLS"), in<int>("INDENT"), errbuf(), ifail()),
    .messages = messages({{1, 99999, kUplo},
                          {2, 99998, kDiag},
                          {3, 99996, kFormat},
                          {4, 99995, kFormat},
                          {5, 99997, kLabels},
                          {6, 99994, kNarrow}}),
};
}  // namespace

extern "C" void x04cdft_(const int* sorder, qv_line_writer writer, qv_line_writer_hook hook, const char* uplo,
                         const char* diag, const int* n, const double* a, const char* form, const char* title,
                         const char* labrow, const char* rlabs, const char* labcol, const char* clabs,
                         const int* ncols, const int* indent, char* errbuf, int* ierr, int uplo_len, int diag_len,
                         int form_len, int title_len, int labrow_len, int rlabs_len, int labcol_len, int clabs_len,
                         int errbuf_len) {
    qv::trace<kX04cdf>(x04cdfn_, sorder, writer, hook, uplo, diag, n, a, form, title, labrow, rlabs, labcol, clabs,
                       ncols, indent, errbuf, ierr, uplo_len, diag_len, form_len, title_len, labrow_len, rlabs_len,
                       labcol_len, clabs_len, errbuf_len);
}

extern "C" void x04cdf_(const char* uplo, const char* diag, const int* n, const double* a, const char* form,
                        const char* title, const char* labrow, const char* rlabs, const char* labcol,
                        const char* clabs, const int* ncols, const int* indent, int* ifail, int uplo_len,
                        int diag_len, int form_len, int title_len, int labrow_len, int rlabs_len, int labcol_len,
                        int clabs_len) {
    qv::entry<kX04cdf>(x04cdft_, ifail, x04bafn_, x04bafnh_, uplo, diag, n, a, form, title, labrow, rlabs, labcol,
                       clabs, ncols, indent, uplo_len, diag_len, form_len, title_len, labrow_len, rlabs_len,
                       labcol_len, clabs_len);
}
