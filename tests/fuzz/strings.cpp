// The string tools (e04nsan, e04nsun, e04nsvn, e04nswn) and the number lexer
// (e05jhsn) on strings of any bytes and any numeric arguments.
#include <vector>

#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const int mode = in.ConsumeIntegralInRange(-2, 3);
    const int maxrun = in.ConsumeIntegral<int>();
    const int maxlen = in.ConsumeIntegral<int>();
    const qv_logical upper = in.ConsumeBool(), punct = in.ConsumeBool();
    const char sep = in.ConsumeIntegral<char>(), repl = in.ConsumeIntegral<char>();
    const int sep_len = in.ConsumeIntegralInRange(0, 1), repl_len = in.ConsumeIntegralInRange(0, 1);
    int ifirst = in.ConsumeIntegral<int>(), ilast = in.ConsumeIntegral<int>();
    const int maxtok = in.ConsumeIntegralInRange(0, 40), tokens_len = in.ConsumeIntegralInRange(0, 90);
    const std::string s = in.ConsumeRemainingBytesAsString();
    const int len = static_cast<int>(s.size());

    std::string work = s;
    e04nsan_(work.data(), &mode, &maxrun, &sep, &repl, &upper, &maxlen, &punct, len, sep_len, repl_len);
    work = s;
    e04nsun_(work.data(), len);
    int itend = 0;
    e04nsvn_(s.data(), &ifirst, &ilast, &itend, len);
    int ntok = 0;
    std::vector<char> tokens(static_cast<std::size_t>(maxtok) * static_cast<std::size_t>(tokens_len) + 1);
    e04nswn_(&upper, s.data(), &maxtok, &ntok, tokens.data(), len, tokens_len);
    int isint = 0, isreal = 0, isexp = 0, ierr = 0;
    e05jhsn_(s.data(), &isint, &isreal, &isexp, &ierr, len);
    return 0;
}
