// Entry, trace layer and hooks of d01daf (double integral over a region),
// and the hooks of the IUSER/RUSER form, which belong to no entry and serve
// other chapters' direct calls of d01dafn.
#include "d/d01_rules_failures.hpp"
#include "qorvex/d01_rules.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;

constexpr qv::Routine kD01daf{
    .name = "D01DAF",
    .args = cat(args(in<double>("YA"), in<double>("YB")), procedure("PHI1"), procedure("PHI2"), procedure("F"),
                args(in<double>("ABSACC"), out<double>("ANS"), out<int>("NPTS")), unused_user(),
                args(errbuf(), ifail())),
    .messages = qv::d01::da::Set::messages,
};
}  // namespace

extern "C" {
double d01daf_phi1h_(qv_proc phi, const double* y, int* iuser, double* ruser) {
    return qv::hooks::plain<qv_d01_phi>(phi, y, iuser, ruser);
}
double d01daf_phi2h_(qv_proc phi, const double* y, int* iuser, double* ruser) {
    return qv::hooks::plain<qv_d01_phi>(phi, y, iuser, ruser);
}
double d01daf_fh_(qv_proc f, const double* x, const double* y, int* iuser, double* ruser) {
    return qv::hooks::plain<qv_d01_f2>(f, x, y, iuser, ruser);
}
double d01daa_phi1h_(qv_proc phi, const double* y, int* iuser, double* ruser) {
    return qv::hooks::pass<qv_d01_phi_a>(phi, y, iuser, ruser);
}
double d01daa_phi2h_(qv_proc phi, const double* y, int* iuser, double* ruser) {
    return qv::hooks::pass<qv_d01_phi_a>(phi, y, iuser, ruser);
}
double d01daa_fh_(qv_proc f, const double* x, const double* y, int* iuser, double* ruser) {
    return qv::hooks::pass<qv_d01_f2_a>(f, x, y, iuser, ruser);
}

void d01daft_(const double* ya, const double* yb, qv_proc phi1, qv_d01_phihook phi1h, qv_proc phi2,
              qv_d01_phihook phi2h, qv_proc f, qv_d01_f2hook fh, const double* absacc, double* ans, int* npts,
              int* iuser, double* ruser, char* eb, int* ie, int eb_len) {
    qv::trace<kD01daf>(d01dafn_, ya, yb, phi1, phi1h, phi2, phi2h, f, fh, absacc, ans, npts, iuser, ruser, eb, ie,
                       eb_len);
}

void d01daf_(const double* ya, const double* yb, qv_d01_phi phi1, qv_d01_phi phi2, qv_d01_f2 f,
             const double* absacc, double* ans, int* npts, int* ifail) {
    qv::UnusedUser u;
    qv::entry<kD01daf>(d01daft_, ifail, ya, yb, reinterpret_cast<qv_proc>(phi1), d01daf_phi1h_,
                       reinterpret_cast<qv_proc>(phi2), d01daf_phi2h_, reinterpret_cast<qv_proc>(f), d01daf_fh_,
                       absacc, ans, npts, u.iuser, u.ruser);
}
}  // extern "C"
