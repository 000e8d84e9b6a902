// Entry and trace layer of x04ddf: a complex triangular matrix in packed
// storage, every layout argument and element form.
#include "print_wrappers.hpp"
#include "qorvex/frame.h"
#include "qorvex/print.h"

namespace {
using namespace qv::print_desc;
constexpr auto kX04ddf = packed_comprehensive<std::complex<double>, true>("X04DDF");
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
