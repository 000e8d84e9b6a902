// The record reader: one record of a unit into a character variable.
#include "qorvex/frame.h"
#include "qv/fortran_io.hpp"
#include "qv/record.hpp"
#include "x/x04_failures.hpp"

extern "C" void x04bbfn_(const int* nin, char* recin, char* errbuf, int* ierr, int recin_len, int errbuf_len) {
    qv::Record<qv::units::X04bbfFailures> rec(errbuf, errbuf_len, ierr);
    if (*nin < 0) return;
    if (qv::io::read_record(*nin, recin, recin_len) != 0) return rec.fail<qv::units::kEndOfFile>();
}
