// Nonblank extent of a string, the measurement every matrix printer uses.
#include "print_format.hpp"
#include "qorvex/print.h"

extern "C" void x04cbzn_(const char* s, int* first, int* last, int s_len) {
    const qv::print::Extent e = qv::print::extent(s, s_len);
    *first = e.first;
    *last = e.last;
}
