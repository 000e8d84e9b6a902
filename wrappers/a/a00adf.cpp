// The identification facts as arguments: texts, and the release number as
// two integers.
#include "qorvex/services.h"

namespace {

// Value of the characters before the first blank of a 10-character field;
// 0 when the field starts with a blank or has none. A minor part that does not start
// with a digit counts its characters from the letter A = 1.
int release_number(const char* f, bool letters) {
    int p = 0;
    while (p < 10 && f[p] != ' ') ++p;
    if (p < 1 || p == 10) return 0;   // no blank at all also gives 0
    const int base = letters && !(f[0] >= '0' && f[0] <= '9') ? 64 : '0';
    int v = 0;
    for (int i = 0; i < p; ++i) v = v * 10 + (f[i] - base);
    return v;
}

}  // namespace

extern "C" void a00adf_(char* impttl, char* fpprec, char* prodcd, int* relmaj, int* relmin, char* hwtype,
                        char* osname, char* compnm, char* vendlb, int impttl_len, int fpprec_len, int prodcd_len,
                        int hwtype_len, int osname_len, int compnm_len, int vendlb_len) {
    char major[10], minor[10];
    a00adzu_(impttl, fpprec, prodcd, major, minor, hwtype, osname, compnm, vendlb, impttl_len, fpprec_len,
             prodcd_len, 10, 10, hwtype_len, osname_len, compnm_len, vendlb_len);
    *relmaj = release_number(major, false);
    *relmin = release_number(minor, true);
}
