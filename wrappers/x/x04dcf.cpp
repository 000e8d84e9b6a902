// Entry and trace layer of x04dcf: a complex triangular matrix in packed storage, easy
// form.
#include "print_wrappers.hpp"
#include "qorvex/frame.h"
#include "qorvex/print.h"

namespace {
using namespace qv::print_desc;
constexpr auto kX04dcf = packed_easy<std::complex<double>>("X04DCF");
}  // namespace

extern "C" void x04dcft_(const int* sorder, qv_line_writer writer, qv_line_writer_hook hook, const char* uplo,
                         const char* diag, const int* n, const qv_complex* a, const char* title, char* errbuf,
                         int* ierr, int uplo_len, int diag_len, int title_len, int errbuf_len) {
    qv::trace<kX04dcf>(x04dcfn_, sorder, writer, hook, uplo, diag, n, a, title, errbuf, ierr, uplo_len, diag_len,
                       title_len, errbuf_len);
}

extern "C" void x04dcf_(const char* uplo, const char* diag, const int* n, const qv_complex* a, const char* title,
                        int* ifail, int uplo_len, int diag_len, int title_len) {
    qv::entry<kX04dcf>(x04dcft_, ifail, x04bafn_, x04bafnh_, uplo, diag, n, a, title, uplo_len, diag_len,
                       title_len);
}
