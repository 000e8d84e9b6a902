// Entry and trace layer of x04dbf: a complex matrix in full storage, every
// layout argument and element form.
#include "print_wrappers.hpp"
#include "qorvex/frame.h"
#include "qorvex/print.h"

namespace {
using namespace qv::print_desc;
constexpr auto kX04dbf = full_comprehensive<std::complex<double>, true, true>("X04DBF");
}  // namespace

extern "C" void x04dbft_(const int* sorder, qv_line_writer writer, qv_line_writer_hook hook, const char* matrix,
                         const char* diag, const int* m, const int* n, const qv_complex* a, const int* lda,
                         const char* usefrm, const char* form, const char* title, const char* labrow,
                         const char* rlabs, const char* labcol, const char* clabs, const int* ncols,
                         const int* indent, const int* nout, char* errbuf, int* ierr, int matrix_len, int diag_len,
                         int usefrm_len, int form_len, int title_len, int labrow_len, int rlabs_len, int labcol_len,
                         int clabs_len, int errbuf_len) {
    qv::trace<kX04dbf>(x04dbfn_, sorder, writer, hook, matrix, diag, m, n, a, lda, usefrm, form, title, labrow,
                       rlabs, labcol, clabs, ncols, indent, nout, errbuf, ierr, matrix_len, diag_len, usefrm_len,
                       form_len, title_len, labrow_len, rlabs_len, labcol_len, clabs_len, errbuf_len);
}

extern "C" void x04dbf_(const char* matrix, const char* diag, const int* m, const int* n, const qv_complex* a,
                        const int* lda, const char* usefrm, const char* form, const char* title, const char* labrow,
                        const char* rlabs, const char* labcol, const char* clabs, const int* ncols,
                        const int* indent, int* ifail, int matrix_len, int diag_len, int usefrm_len, int form_len,
                        int title_len, int labrow_len, int rlabs_len, int labcol_len, int clabs_len) {
    const int nout = advisory_unit();
    qv::entry<kX04dbf>(x04dbft_, ifail, x04bafn_, x04bafnh_, matrix, diag, m, n, a, lda, usefrm, form, title,
                       labrow, rlabs, labcol, clabs, ncols, indent, &nout, matrix_len, diag_len, usefrm_len,
                       form_len, title_len, labrow_len, rlabs_len, labcol_len, clabs_len);
}
