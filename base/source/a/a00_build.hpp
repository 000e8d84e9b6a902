// Facts about this build of the library, fixed when it is compiled.
#pragma once

namespace qv::build {

inline constexpr char kProductCode[] = "KVX4B07PQR";
inline constexpr char kReleaseMajor[] = "0";
inline constexpr char kReleaseMinor[] = "1";
inline constexpr char kTitle[] = "Linux, 64-bit, Intel 64 / AMD64, GNU C++ and GNU Fortran";
inline constexpr char kPrecision[] = "IEEE double precision (53-bit significand)";
inline constexpr char kHardware[] = "x86-64 (Intel 64 / AMD64)";
inline constexpr char kSystem[] = "Linux, 64-bit";
inline constexpr char kCompiler[] = "GNU C++ " __VERSION__;
inline constexpr char kCompilerFlags[] = "-O2 -ffp-contract=off -fno-fast-math -fopenmp -fPIC";
inline constexpr char kFortran[] = "GNU Fortran (the record input/output bridge)";
inline constexpr char kFortranFlags[] = "-O2 -ffp-contract=off -fno-fast-math -fPIC";
inline constexpr char kBuilt[] = __DATE__ " " __TIME__;
inline constexpr char kVendor[] = "the vendor library 4.4.0";

}  // namespace qv::build
