// Complex triangular matrix in packed storage, every layout argument and element form; on the advisory unit.
#include "print_engines.hpp"
#include "qorvex/print.h"

extern "C" void x04ddfn_(qv_line_writer writer, qv_line_writer_hook hook, const char* uplo, const char* diag,
                         const int* n, const qv_complex* a, const char* usefrm, const char* form, const char* title,
                         const char* labrow, const char* rlabs, const char* labcol, const char* clabs,
                         const int* ncols, const int* indent, char* errbuf, int* ierr, int uplo_len, int diag_len,
                         int usefrm_len, int form_len, int title_len, int labrow_len, int rlabs_len, int labcol_len,
                         int clabs_len, int errbuf_len) {
    qv::print::PrinterRecord<qv::print::Storage::Packed, qv_complex> rec(errbuf, errbuf_len, ierr);
    const qv::print::LayoutArgs args{form, form_len, title, title_len, labrow, labrow_len, rlabs, rlabs_len,
                                     labcol, labcol_len, clabs, clabs_len, *ncols, *indent};
    qv::print::print_packed(writer, hook, uplo, uplo_len, diag, diag_len, *n, a, usefrm, usefrm_len, args, rec);
}
