// Entries and trace layers of the file routines x04acf (connect) and x04adf
// (disconnect).
#include "qorvex/services.h"
#include "qv/routine.hpp"
#include "x/x04_failures.hpp"

namespace {
using namespace qv::desc;
constexpr qv::Routine kX04acf{
    .name = "X04ACF",
    .args = args(in<int>("IOUNIT"), in<char>("FILE"), in<int>("MODE"), errbuf(), ifail()),
    .messages = qv::units::X04acfFailures::messages,
};
constexpr qv::Routine kX04adf{
    .name = "X04ADF",
    .args = args(in<int>("IOUNIT"), errbuf(), ifail()),
    .messages = qv::units::X04adfFailures::messages,
};
}  // namespace

extern "C" {
void x04acft_(const int* iounit, const char* file, const int* mode, char* eb, int* ie, int file_len, int eb_len) {
    qv::trace<kX04acf>(x04acfn_, iounit, file, mode, eb, ie, file_len, eb_len);
}
void x04acf_(const int* iounit, const char* file, const int* mode, int* ifail, int file_len) {
    qv::entry<kX04acf>(x04acft_, ifail, iounit, file, mode, file_len);
}

void x04adft_(const int* iounit, char* eb, int* ie, int eb_len) { qv::trace<kX04adf>(x04adfn_, iounit, eb, ie, eb_len); }
void x04adf_(const int* iounit, int* ifail) { qv::entry<kX04adf>(x04adft_, ifail, iounit); }
}  // extern "C"
