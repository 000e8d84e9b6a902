// Entry and trace layer of x04ccf: a real triangular matrix in packed storage, easy
// form.
#include "print_wrappers.hpp"
#include "qorvex/frame.h"
#include "qorvex/print.h"

namespace {
using namespace qv::print_desc;
constexpr auto kX04ccf = packed_easy<double>("X04CCF");
}  // namespace

extern "C" void x04ccft_(const int* sorder, qv_line_writer writer, qv_line_writer_hook hook, const char* uplo,
                         const char* diag, const int* n, const double* a, const char* title, char* errbuf,
                         int* ierr, int uplo_len, int diag_len, int title_len, int errbuf_len) {
    qv::trace<kX04ccf>(x04ccfn_, sorder, writer, hook, uplo, diag, n, a, title, errbuf, ierr, uplo_len, diag_len,
                       title_len, errbuf_len);
}

extern "C" void x04ccf_(const char* uplo, const char* diag, const int* n, const double* a, const char* title,
                        int* ifail, int uplo_len, int diag_len, int title_len) {
    qv::entry<kX04ccf>(x04ccft_, ifail, x04bafn_, x04bafnh_, uplo, diag, n, a, title, uplo_len, diag_len,
                       title_len);
}
