// Entry and trace layer of x04ebf: an integer matrix in full storage, every
// layout argument.
#include "print_wrappers.hpp"
#include "qorvex/frame.h"
#include "qorvex/print.h"

namespace {
using namespace qv::print_desc;
constexpr auto kX04ebf = full_comprehensive<int, false, false>("X04EBF");
}  // namespace

extern "C" void x04ebft_(const int* sorder, qv_line_writer writer, qv_line_writer_hook hook, const char* matrix,
                         const char* diag, const int* m, const int* n, const int* a, const int* lda,
                         const char* form, const char* title, const char* labrow, const char* rlabs,
                         const char* labcol, const char* clabs, const int* ncols, const int* indent, char* errbuf,
                         int* ierr, int matrix_len, int diag_len, int form_len, int title_len, int labrow_len,
                         int rlabs_len, int labcol_len, int clabs_len, int errbuf_len) {
    qv::trace<kX04ebf>(x04ebfn_, sorder, writer, hook, matrix, diag, m, n, a, lda, form, title, labrow, rlabs,
                       labcol, clabs, ncols, indent, errbuf, ierr, matrix_len, diag_len, form_len, title_len,
                       labrow_len, rlabs_len, labcol_len, clabs_len, errbuf_len);
}

extern "C" void x04ebf_(const char* matrix, const char* diag, const int* m, const int* n, const int* a,
                        const int* lda, const char* form, const char* title, const char* labrow, const char* rlabs,
                        const char* labcol, const char* clabs, const int* ncols, const int* indent, int* ifail,
                        int matrix_len, int diag_len, int form_len, int title_len, int labrow_len, int rlabs_len,
                        int labcol_len, int clabs_len) {
    qv::entry<kX04ebf>(x04ebft_, ifail, x04bafn_, x04bafnh_, matrix, diag, m, n, a, lda, form, title, labrow, rlabs,
                       labcol, clabs, ncols, indent, matrix_len, diag_len, form_len, title_len, labrow_len,
                       rlabs_len, labcol_len, clabs_len);
}
