// The sparse SQP solvers' message writer e04npvn with the screen unit
// e04npun, and the default setter e04nppn, which marks every option slot of
// a sparse SQP workspace as not set.
#include <algorithm>
#include <cstring>

#include "qorvex/e04_options.h"
#include "qorvex/frame.h"

namespace {

constexpr int kRecord = 150;   // message records are 150 characters

// TEXT without its trailing blanks, as one record (after a blank one when
// asked), handed to the record writer for a unit.
void write_line(qv_line_writer writer, qv_line_writer_hook hook, int unit, const char* text, int len,
                bool blank_first) {
    char records[2 * kRecord];
    std::memset(records, ' ', sizeof records);
    const int first = blank_first ? 1 : 0;
    std::memcpy(records + first * kRecord, text, static_cast<std::size_t>(std::min(len, kRecord)));
    const int count = first + 1, rec_len = kRecord;
    x04bayn_(writer, hook, &unit, &count, records, &rec_len, kRecord);
}

}  // namespace

extern "C" {

int e04npun_(void) { return 0; }

void e04npvn_(qv_line_writer writer, qv_line_writer_hook hook, const int* code, const char* text, const int* iw,
              const int*, int text_len) {
    int c = *code;
    if (c <= 0) return;
    bool blank_first = false;
    if (c >= 20) {
        if (iw[70] < 1) return;   // IW(71): extra output switched off
        blank_first = c >= 30;
        c -= blank_first ? 30 : 20;
    } else if (c >= 10) {
        blank_first = true;
        c -= 10;
    }
    if (c == 0) return;
    int len = std::max(text_len, 0);
    while (len > 0 && text[len - 1] == ' ') --len;
    if (c == 5) {
        const int screen = e04npun_();
        if (screen >= 1) write_line(writer, hook, screen, text, len, blank_first);
        return;
    }
    const int out = iw[9], print = iw[11], summary = iw[12];   // IW(10), IW(12), IW(13)
    if (c != 2 && print > 0) write_line(writer, hook, print, text, len, blank_first);
    if (c == 1) return;
    if (summary > 0) write_line(writer, hook, summary, text, len, blank_first);
    if (c == 4 && print <= 0 && summary <= 0 && out > 0) write_line(writer, hook, out, text, len, blank_first);
}

void e04nppn_(char* cw, const int*, int* iw, const int*, double* rw, const int*, int cw_len) {
    static constexpr char kNotSet[] = "-1111111";
    const int l = std::max(cw_len, 0);
    for (int i = 51; i <= 180; ++i) {
        char* slot = cw + static_cast<std::ptrdiff_t>(i - 1) * l;
        for (int k = 0; k < l; ++k) slot[k] = k < 8 ? kNotSet[k] : ' ';
        iw[i - 1] = -11111;
        rw[i - 1] = -11111.0;
    }
}

}  // extern "C"
