// The error-record parser (p01abhu), its number reader (p01abgu), the safe
// token writer (p01abvn) and the error exit (p01abf) on records of any bytes.
#include <vector>

#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qv::fuzz::quiet_units();
    FuzzedDataProvider in(data, size);
    const int maxval = in.ConsumeIntegralInRange(0, 20);
    const int text_len = in.ConsumeIntegralInRange(0, 100);
    const int mode = in.ConsumeIntegralInRange(0, 3);
    std::string rec = in.ConsumeRandomLengthString(260);
    const std::string rest = in.ConsumeRemainingBytesAsString();

    // The parser reads a 200-character buffer whose last byte may be NUL.
    std::string errbuf = rec;
    if (mode == 0) {
        errbuf.resize(200, ' ');
        errbuf[199] = '\0';
    }
    int ierror = -1, code = -1, ntext = -1, nreal = -1;
    std::vector<char> texts(static_cast<std::size_t>(maxval + 1) * static_cast<std::size_t>(text_len + 1));
    std::vector<double> reals(static_cast<std::size_t>(maxval + 1));
    p01abhu_(errbuf.data(), &ierror, &code, &maxval, &ntext, &nreal, texts.data(), reals.data(),
             static_cast<int>(errbuf.size()), text_len);

    double v = 0;
    int flag = 0;
    p01abgu_(rest.data(), &v, &flag, static_cast<int>(rest.size()));

    char token[40];
    const int token_len = static_cast<int>(rest.size() % sizeof token);
    p01abvn_(token, token_len, rec.data(), static_cast<int>(rec.size()));

    // The error exit, soft: IFAIL 1 quiet, -1 writes the records to the error unit.
    const int nrec = static_cast<int>(rec.size() / 40);
    const int ifail = mode & 1 ? 1 : -1, err = mode == 3 ? 0 : ierror;
    p01abf_(&ifail, &err, rest.data(), &nrec, rec.data(), static_cast<int>(rest.size() % 12), 40);
    return 0;
}
