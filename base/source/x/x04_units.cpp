// Message units (x04aaf, x04abf), the record writer x04bafn with its hook, the
// record-array writer x04bayn and the flushes x04aazn, x04aayn.
#include "qorvex/frame.h"
#include "qv/fortran_io.hpp"
#include "qv/units.hpp"

namespace qv {

namespace {
void get_or_set(std::atomic<int>& unit, const int* iflag, int* value) {
    if (*iflag == 0) *value = unit.load(std::memory_order_relaxed);
    else if (*iflag == 1) unit.store(*value, std::memory_order_relaxed);
}
}  // namespace

}  // namespace qv

extern "C" {

void x04aafn_(const int* iflag, int* nerr) { qv::get_or_set(qv::g_error_unit, iflag, nerr); }
void x04abfn_(const int* iflag, int* nadv) { qv::get_or_set(qv::g_advisory_unit, iflag, nadv); }

void x04bafn_(const int* nout, const char* rec, const int* len, int) {
    qv::write_record(*nout, std::string_view(rec, static_cast<std::size_t>(*len > 0 ? *len : 0)));
}

void x04bafnh_(qv_line_writer writer, const int* nout, const char* rec, const int* len, int rec_len) {
    writer(nout, rec, len, rec_len);
}

void x04bayn_(qv_line_writer writer, qv_line_writer_hook hook, const int* nout, const int* count,
              const char* records, const int* len, int records_len) {
    for (int i = 0; i < *count; ++i)
        hook(writer, nout, records + static_cast<std::ptrdiff_t>(i) * records_len, len, records_len);
}

void x04aazn_(const int* nout) {
    if (*nout >= 0) qv::io::flush(*nout);
}

void x04aayn_(void) {
    for (int unit = 6; unit <= 20; ++unit)
        if (qv::io::inquire(unit).connected) qv::io::flush(unit);
}

}  // extern "C"
