// Entry and trace layer of x04cff: a real band matrix in band storage, every
// layout argument.
#include "print_wrappers.hpp"
#include "qorvex/frame.h"
#include "qorvex/print.h"

namespace {
using namespace qv::print_desc;
constexpr auto kX04cff = band_comprehensive<double, false>("X04CFF");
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
