// Files on units: connect a caller's unit to a named file for reading,
// writing or appending, and disconnect it. The units are the Fortran run
// time's, so a connection is seen by a Fortran caller's own statements.
#include "qorvex/services.h"
#include "qv/fortran_io.hpp"
#include "qv/record.hpp"
#include "x/x04_failures.hpp"

#include <string_view>

extern "C" {

void x04acfn_(const int* iounit, const char* file, const int* mode, char* errbuf, int* ierr, int file_len,
              int errbuf_len) {
    using namespace qv::units;
    qv::Record<X04acfFailures> rec(errbuf, errbuf_len, ierr);
    const int m = *mode;
    if (m < 0 || m > 2) return rec.fail<kMode>(m);
    // A unit already connected (standard input and output included) is never
    // taken over; the caller's connection stays as it was.
    const qv::io::UnitState unit = qv::io::inquire(*iounit);
    if (unit.ios == 0 && !unit.connected &&
        qv::io::open(*iounit, std::string_view(file, file_len > 0 ? file_len : 0), m) == 0)
        return;
    const qv::Token name{file, file_len};
    if (m == 0) rec.fail<kOpenRead>(name, *iounit);
    else if (m == 1) rec.fail<kOpenWrite>(name, *iounit);
    else rec.fail<kOpenAppend>(name, *iounit);
}

void x04adfn_(const int* iounit, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<qv::units::X04adfFailures> rec(errbuf, errbuf_len, ierr);
    if (*iounit < 1 || qv::io::close(*iounit) != 0) rec.fail<qv::units::kClose>(*iounit);
}

// The first unit from 10 upwards that is not connected.
void x04aczn_(int* iounit, int* ierr) {
    *ierr = 0;
    for (int n = 10;; ++n) {
        const qv::io::UnitState s = qv::io::inquire(n);
        if (s.ios != 0) {
            *ierr = 1;
            *iounit = -1;
            return;
        }
        if (!s.exists) {
            *ierr = 2;
            *iounit = -1;
            return;
        }
        if (!s.connected) {
            *iounit = n;
            return;
        }
    }
}

// Direct unformatted access on a free unit: MODE 0 reads an existing file
// (records of one byte), MODE 1 writes with the given record length.
void x04acxn_(const char* file, const int* mode, int* iounit, const int* recl, char* errbuf, int* ierr,
              int file_len, int errbuf_len) {
    using namespace qv::units;
    qv::Record<X04acxnFailures> rec(errbuf, errbuf_len, ierr);
    int found = 0;
    x04aczn_(iounit, &found);
    // No free unit: x04aczn's number, without a record.
    if (found != 0) return void(*ierr = found);
    if (*mode != 0 && *mode != 1) return rec.fail<kDirectMode>();
    if (qv::io::open_direct(*iounit, std::string_view(file, file_len > 0 ? file_len : 0), *mode, *recl) != 0)
        rec.fail<kDirectOpen>();
}

}  // extern "C"
