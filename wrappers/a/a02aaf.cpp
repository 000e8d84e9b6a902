// Entries and trace layers of the complex arithmetic helpers (no IFAIL).
#include "qorvex/services.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
constexpr qv::Routine kA02aaf{
    .name = "A02AAF",
    .args = args(in<double>("XR"), in<double>("XI"), out<double>("YR"), out<double>("YI")),
};
constexpr qv::Routine kA02abf{
    .name = "A02ABF", .args = args(in<double>("XR"), in<double>("XI")), .value = qv::Kind::Real};
constexpr qv::Routine kA02acf{
    .name = "A02ACF",
    .args = args(in<double>("XR"), in<double>("XI"), in<double>("YR"), in<double>("YI"), out<double>("ZR"),
                 out<double>("ZI")),
};
}  // namespace

extern "C" {
void a02aaft_(const double* xr, const double* xi, double* yr, double* yi) {
    qv::trace<kA02aaf>(a02aafn_, xr, xi, yr, yi);
}
double a02abft_(const double* xr, const double* xi) { return qv::trace<kA02abf>(a02abfn_, xr, xi); }
void a02acft_(const double* xr, const double* xi, const double* yr, const double* yi, double* zr, double* zi) {
    qv::trace<kA02acf>(a02acfn_, xr, xi, yr, yi, zr, zi);
}

void a02aaf_(const double* xr, const double* xi, double* yr, double* yi) { a02aaft_(xr, xi, yr, yi); }
double a02abf_(const double* xr, const double* xi) { return a02abft_(xr, xi); }
void a02acf_(const double* xr, const double* xi, const double* yr, const double* yi, double* zr, double* zi) {
    a02acft_(xr, xi, yr, yi, zr, zi);
}
}  // extern "C"
