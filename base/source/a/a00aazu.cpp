// The identification blocks and the filling of a00adf's arguments.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "a00_build.hpp"
#include "qorvex/services.h"

namespace {

// Text cut to len, or blank-padded up to it.
void fill(char* out, int len, std::string_view text) {
    if (len <= 0) return;
    const std::size_t n = std::min(text.size(), static_cast<std::size_t>(len));
    std::memcpy(out, text.data(), n);
    std::memset(out + n, ' ', static_cast<std::size_t>(len) - n);
}

void fill_block(char* block, int len, const std::string (&lines)[20]) {
    if (len <= 0) return;
    for (int i = 0; i < 20; ++i) fill(block + static_cast<std::size_t>(i) * len, len, lines[i]);
}

std::string release() { return std::string(qv::build::kReleaseMajor) + "." + qv::build::kReleaseMinor; }

}  // namespace

extern "C" {

// Labels end with their colon in column 22; values start in column 24.
void a00aazu_(char* block, const int* len, int /*block_len*/) {
    using namespace qv::build;
    const std::string lines[20] = {
        " *** Start of QEV Library implementation details ***",
        "",
        std::string(" Implementation title: ") + kTitle,
        std::string("            Precision: ") + kPrecision,
        std::string("         Product Code: ") + kProductCode,
        "                 Mark: " + release(),
        "",
        std::string("             Hardware: ") + kHardware,
        std::string("     Operating system: ") + kSystem,
        std::string("             Compiler: ") + kCompiler,
        std::string("       Compiler flags: ") + kCompilerFlags,
        std::string("     Fortran compiler: ") + kFortran,
        std::string("        Fortran flags: ") + kFortranFlags,
        std::string("             Built on: ") + kBuilt,
        std::string("       Vendor library: ") + kVendor,
        "", "", "", "",
        " *** End of QEV Library implementation details ***",
    };
    fill_block(block, *len, lines);
}

void a00abzn_(char* block, const int* len, int /*block_len*/) {
    using namespace qv::build;
    const std::string lines[20] = {
        " *** Start of QEV Engine implementation details ***",
        "",
        " Precision: double",
        std::string(" Built on: ") + kBuilt,
        " Hardware:",
        std::string("   ") + kHardware,
        " Operating system:",
        std::string("   ") + kSystem,
        " Compiler of the numerical code:",
        std::string("   ") + kCompiler,
        " Flags of the numerical code:",
        std::string("   ") + kCompilerFlags,
        "",
        " Compiler of the input/output bridge:",
        std::string("   ") + kFortran,
        " Flags of the input/output bridge:",
        std::string("   ") + kFortranFlags,
        "",
        "",
        " *** End of QEV Engine implementation details ***",
    };
    fill_block(block, *len, lines);
}

void a00adzu_(char* impttl, char* fpprec, char* prodcd, char* major, char* minor, char* hwtype, char* osname,
              char* compnm, char* vendlb, int impttl_len, int fpprec_len, int prodcd_len, int major_len,
              int minor_len, int hwtype_len, int osname_len, int compnm_len, int vendlb_len) {
    using namespace qv::build;
    fill(impttl, impttl_len, kTitle);
    fill(fpprec, fpprec_len, kPrecision);
    fill(prodcd, prodcd_len, kProductCode);
    fill(major, major_len, kReleaseMajor);
    fill(minor, minor_len, kReleaseMinor);
    fill(hwtype, hwtype_len, kHardware);
    fill(osname, osname_len, kSystem);
    fill(compnm, compnm_len, kCompiler);
    fill(vendlb, vendlb_len, kVendor);
}

}  // extern "C"
