// The option-setting service on caller text: keyword lookup (e04udyn,
// e04nssn) over fuzzed tables and keys, the number test, and the sparse SQP
// option-line parser on fuzzed lines against a store with guard zones.
#include <cstdlib>
#include <vector>

#include "fuzz_support.hpp"
#include "qorvex/e04_options.h"

namespace {

constexpr int kStore = 600, kGuard = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qv::fuzz::quiet_units();
    FuzzedDataProvider in(data, size);
    const std::string line = in.ConsumeRandomLengthString(400);
    const std::string key_text = in.ConsumeRandomLengthString(40);
    const std::string table = in.ConsumeRandomLengthString(200);
    const int mode = in.ConsumeIntegralInRange(0, 1);
    const int iprint = in.ConsumeIntegralInRange(-1, 1), isumm = in.ConsumeIntegralInRange(-1, 1);
    const int entry_len = in.ConsumeIntegralInRange(1, 24);
    const qv_logical sorted = in.ConsumeBool();
    const int units = in.ConsumeIntegralInRange(0, 3);

    // Lookup over a table of whole entries.
    const int nentry = static_cast<int>(table.size()) / entry_len;
    if (nentry >= 1) {
        std::string key = key_text;
        int match = 0;
        e04udyn_(&nentry, table.data(), &sorted, key.data(), &match, entry_len, static_cast<int>(key.size()));
        if (match > nentry || -match > nentry) std::abort();
        key = key_text;
        e04nssn_(&nentry, table.data(), &sorted, key.data(), &match, entry_len, static_cast<int>(key.size()));
        if (match > nentry || -match > nentry) std::abort();
    }
    const int n = static_cast<int>(key_text.size());
    e04nsqn_(key_text.data(), &n, n);

    // One line against a store whose guard zones must stay as they are.
    std::vector<char> cw(static_cast<std::size_t>(kStore + kGuard) * 8, '#');
    std::vector<int> iw(kStore + kGuard, 12345);
    std::vector<double> rw(kStore + kGuard, 6.5);
    int lencw = kStore, leniw = kStore, lenrw = kStore;
    e04nppn_(cw.data(), &lencw, iw.data(), &leniw, rw.data(), &lenrw, 8);
    iw[9] = 0;                               // IW(10): standard output off
    iw[11] = (units & 1) != 0 ? 97 : 0;      // IW(12): the print file, the null device
    iw[12] = (units & 2) != 0 ? 97 : 0;      // IW(13): the summary file
    char key[16], cvalue[8];
    int ivalue = 0, inform = 0;
    double rvalue = 0.0;
    e04nsxn_(x04bafn_, x04bafnh_, &mode, line.data(), key, cvalue, &ivalue, &rvalue, &iprint, &isumm, &inform,
             cw.data(), &lencw, iw.data(), &leniw, rw.data(), &lenrw, static_cast<int>(line.size()), 16, 8, 8);
    if (inform < 0 || inform > 1) std::abort();
    for (std::size_t i = kStore; i < iw.size(); ++i)
        if (iw[i] != 12345 || rw[i] != 6.5) std::abort();
    for (std::size_t b = static_cast<std::size_t>(kStore) * 8; b < cw.size(); ++b)
        if (cw[b] != '#') std::abort();
    return 0;
}
