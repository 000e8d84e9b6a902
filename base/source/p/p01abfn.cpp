// The error exit: prints or stays silent, returns or stops, by the IFAIL rule.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "qorvex/frame.h"
#include "qv/fmt.hpp"
#include "qv/ifail.hpp"
#include "qv/units.hpp"

extern "C" {

// Ends the process normally (exit status 0) after a hard failure.
void p01abzn_(void) { std::exit(0); }

int p01abfn_(const int* ifail, const int* ierror, const char* srname, const int* nrec, const char* rec,
             int srname_len, int rec_len) {
    const int ierr = *ierror;
    if (ierr == 0) return 0;
    const int f = *ifail;
    if (!qv::error_exit_prints(f)) return ierr;

    const int nerr = qv::error_unit();
    const std::size_t rl = static_cast<std::size_t>(std::max(rec_len, 0));
    for (int i = 0; i < *nrec; ++i) qv::write_record(nerr, std::string_view(rec + i * rl, rl));
    if (f == -13) return ierr;

    // Built in 72 characters, which leaves room for a 14-character name.
    std::string line = " ** ABNORMAL EXIT from QEV Library routine ";
    line.append(srname, static_cast<std::size_t>(std::max(srname_len, 0)));
    line += ": IFAIL =" + qv::fmt::int_str(ierr, 6);
    if (line.size() > 72) line.resize(72);
    qv::write_record(nerr, line);
    if (f % 10 == 1 || f % 10 == -1) {
        qv::write_record(nerr, " ** QEV soft failure - control returned");
        return ierr;
    }
    qv::write_record(nerr, " ** QEV hard failure - execution terminated");
    p01abzn_();
    return ierr;
}

}  // extern "C"
