// The identification banner on the advisory unit: lines 1 to 7 and line 20
// of the identification block, through the default line writer.
#include "qorvex/frame.h"
#include "qorvex/services.h"

extern "C" void a00aaf_(void) {
    constexpr int kLen = 132;
    char block[20 * kLen];
    const int len = kLen, first_lines = 7, ask = 0;
    a00aazu_(block, &len, kLen);
    int nadv = 0;
    x04abft_(&ask, &nadv);
    x04bayn_(x04bafn_, x04bafnh_, &nadv, &first_lines, block, &len, kLen);
    x04bafnh_(x04bafn_, &nadv, block + 19 * kLen, &len, kLen);
}
