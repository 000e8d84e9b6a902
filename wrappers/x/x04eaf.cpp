// Entry and trace layer of x04eaf: an integer matrix in full storage, easy
// form.
#include "print_wrappers.hpp"
#include "qorvex/frame.h"
#include "qorvex/print.h"

namespace {
using namespace qv::print_desc;
constexpr auto kX04eaf = full_easy<int, false>("X04EAF");
}  // namespace

extern "C" void x04eaft_(const int* sorder, qv_line_writer writer, qv_line_writer_hook hook, const char* matrix,
                         const char* diag, const int* m, const int* n, const int* a, const int* lda,
                         const char* title, char* errbuf, int* ierr, int matrix_len, int diag_len, int title_len,
                         int errbuf_len) {
    qv::trace<kX04eaf>(x04eafn_, sorder, writer, hook, matrix, diag, m, n, a, lda, title, errbuf, ierr, matrix_len,
                       diag_len, title_len, errbuf_len);
}

extern "C" void x04eaf_(const char* matrix, const char* diag, const int* m, const int* n, const int* a,
                        const int* lda, const char* title, int* ifail, int matrix_len, int diag_len, int title_len) {
    qv::entry<kX04eaf>(x04eaft_, ifail, x04bafn_, x04bafnh_, matrix, diag, m, n, a, lda, title, matrix_len,
                       diag_len, title_len);
}
