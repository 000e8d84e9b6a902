// Shared by the fuzz targets: the units every message and printed line goes
// to (the null device, so a long run writes nothing), and a line writer pair
// that drops its lines.
#pragma once
#include <fuzzer/FuzzedDataProvider.h>

#include "qorvex/frame.h"
#include "qorvex/print.h"
#include "qv/fortran_io.hpp"

namespace qv::fuzz {

// Connects a unit to the null device and makes it the error and the advisory
// unit, once per process.
inline void quiet_units() {
    static const bool done = [] {
        const int unit = 97, set = 1;
        if (qv::io::open(unit, "/dev/null", 1) != 0) return false;
        int u = unit;
        x04aaf_(&set, &u);
        u = unit;
        x04abf_(&set, &u);
        return true;
    }();
    (void)done;
}

extern "C" inline void drop_line(const int*, const char*, const int*, int) {}
extern "C" inline void drop_hook(qv_line_writer writer, const int* nout, const char* rec, const int* len,
                                 int rec_len) {
    writer(nout, rec, len, rec_len);
}

}  // namespace qv::fuzz
