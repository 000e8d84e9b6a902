// The Fortran run time's numbered units, reached through the bridge in
// base/source/core/fortran_io.f90. Unit numbers are shared with Fortran callers.
#pragma once
#include <cstddef>
#include <complex>
#include <string_view>

extern "C" {
void qvio_write_record_(const int* unit, const char* rec, int* ios, std::size_t rec_len);
void qvio_flush_(const int* unit, int* ios);
void qvio_read_record_(const int* unit, char* rec, int* ios, std::size_t rec_len);
void qvio_inquire_(const int* unit, int* connected, int* exists, int* ios);
void qvio_open_(const int* unit, const char* file, const int* mode, int* ios, std::size_t file_len);
void qvio_open_direct_(const int* unit, const char* file, const int* mode, const int* recl, int* ios,
                       std::size_t file_len);
void qvio_close_(const int* unit, int* ios);
void qvio_format_reals_(const char* fmt, const double* vals, const int* n, char* buf, int* ios,
                        std::size_t fmt_len, std::size_t buf_len);
void qvio_format_complex_(const char* fmt, const std::complex<double>* vals, const int* n, char* buf,
                          int* ios, std::size_t fmt_len, std::size_t buf_len);
void qvio_format_ints_(const char* fmt, const int* vals, const int* n, char* buf, int* ios,
                       std::size_t fmt_len, std::size_t buf_len);
void qvio_read_real_(const char* buf, double* x, int* ios, std::size_t buf_len);
void qvio_date_time_(int values[8]);
void qvio_cpu_time_(double* t);
}

namespace qv::io {

// Writes one record (exactly these characters) and flushes the unit.
inline int write_record(int unit, std::string_view rec) {
    int ios = 0;
    qvio_write_record_(&unit, rec.data(), &ios, rec.size());
    return ios;
}

inline int flush(int unit) {
    int ios = 0;
    qvio_flush_(&unit, &ios);
    return ios;
}

// Reads the next record into buf[0..len), blank-padded or cut. Returns 0, or
// -1 at end of file; other read errors stop the process in the run time.
inline int read_record(int unit, char* buf, int len) {
    int ios = 0;
    qvio_read_record_(&unit, buf, &ios, static_cast<std::size_t>(len > 0 ? len : 0));
    return ios;
}

struct UnitState {
    int ios = 0;
    bool connected = false;
    bool exists = false;
};

inline UnitState inquire(int unit) {
    int c = 0, e = 0;
    UnitState s;
    qvio_inquire_(&unit, &c, &e, &s.ios);
    s.connected = c != 0;
    s.exists = e != 0;
    return s;
}

inline int open(int unit, std::string_view file, int mode) {
    int ios = 0;
    qvio_open_(&unit, file.data(), &mode, &ios, file.size());
    return ios;
}

inline int open_direct(int unit, std::string_view file, int mode, int recl) {
    int ios = 0;
    qvio_open_direct_(&unit, file.data(), &mode, &recl, &ios, file.size());
    return ios;
}

inline int close(int unit) {
    int ios = 0;
    qvio_close_(&unit, &ios);
    return ios;
}

// True when the run time can be handed the format `fmt` (with its
// parentheses) without risk to the process: `fmt` parses by the guard's own
// grammar of edit descriptors (base/source/x/fortran_io_guard.cpp), which the
// run time parses without error, and stays within limits on numbers, nesting,
// repeats and length that the run time handles quickly. Every byte value may
// be passed: a NUL anywhere, or a byte other than printable ASCII outside a
// text, refuses the format. Character (A) and logical (L) editing are refused
// too, since the run time applies them to numbers. Whatever passes still goes
// through the run time's check of each value against its descriptor.
bool format_is_safe(std::string_view fmt);

// A format refused by format_is_safe.
inline constexpr int kUnsafeFormat = 9999;

// Formats n values under the run-time format `fmt` (with its parentheses)
// into buf[0..len), blank-filled. A nonzero result means the format was
// refused (kUnsafeFormat, or the run time's IOSTAT) or the values did not fit.
inline int format(std::string_view fmt, const double* v, int n, char* buf, int len) {
    if (!format_is_safe(fmt)) return kUnsafeFormat;
    int ios = 0;
    qvio_format_reals_(fmt.data(), v, &n, buf, &ios, fmt.size(), static_cast<std::size_t>(len));
    return ios;
}
inline int format(std::string_view fmt, const std::complex<double>* v, int n, char* buf, int len) {
    if (!format_is_safe(fmt)) return kUnsafeFormat;
    int ios = 0;
    qvio_format_complex_(fmt.data(), v, &n, buf, &ios, fmt.size(), static_cast<std::size_t>(len));
    return ios;
}
inline int format(std::string_view fmt, const int* v, int n, char* buf, int len) {
    if (!format_is_safe(fmt)) return kUnsafeFormat;
    int ios = 0;
    qvio_format_ints_(fmt.data(), v, &n, buf, &ios, fmt.size(), static_cast<std::size_t>(len));
    return ios;
}

}  // namespace qv::io
