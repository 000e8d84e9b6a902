// The record reader (x04bbf) on files of any bytes: every record until the
// end of the file, into a variable of any length.
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qv::fuzz::quiet_units();
    static const std::string path = "/tmp/qv_fuzz_records_" + std::to_string(getpid()) + ".txt";
    FuzzedDataProvider in(data, size);
    const int len = in.ConsumeIntegralInRange(0, 300);
    const std::string body = in.ConsumeRemainingBytesAsString();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(body.data(), 1, body.size(), f);
    std::fclose(f);

    const int unit = 96;
    if (qv::io::open(unit, path, 0) != 0) return 0;
    std::vector<char> rec(static_cast<std::size_t>(len) + 1);
    for (int k = 0; k <= static_cast<int>(body.size()) + 1; ++k) {
        int ifail = 1;
        x04bbf_(&unit, rec.data(), &ifail, len);
        if (ifail != 0) break;  // the end of the file
    }
    qv::io::close(unit);
    return 0;
}
