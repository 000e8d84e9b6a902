// The caller-format guard and the run time behind it, directly: any bytes as
// a format, applied to reals, complex values and integers. Whatever the
// guard passes must neither crash, leak nor over-read in the run time.
#include <complex>
#include <vector>

#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const int kind = in.ConsumeIntegralInRange(0, 2);
    const int n = in.ConsumeIntegralInRange(0, 3);
    const int len = in.ConsumeIntegralInRange(0, 300);
    const bool wrap = in.ConsumeBool();
    const double x = in.ConsumeFloatingPoint<double>();
    std::string f = in.ConsumeRemainingBytesAsString();
    if (wrap) f = "(999(:," + f + "))";  // as the printers wrap an element format
    std::vector<char> buf(static_cast<std::size_t>(len) + 1);
    const double reals[3] = {x, -x, 0.5};
    const std::complex<double> z[3] = {{x, -x}, {0.25, x}, {1, 2}};
    const int ints[3] = {static_cast<int>(size), -7, 2147483647};
    if (kind == 0) qv::io::format(f, reals, n, buf.data(), len);
    else if (kind == 1) qv::io::format(f, z, n, buf.data(), len);
    else qv::io::format(f, ints, n, buf.data(), len);
    return 0;
}
