// Entries and trace layers of the empty routines e04udm and e04nsh, which the
// solvers accept in place of a constraint routine and a Hessian product.
#include "qorvex/e04_options.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

constexpr qv::Routine kE04udm{
    .name = "E04UDM",
    .args = cat(args(inout<int>("MODE"), in<int>("NCNLN"), in<int>("N"), in<int>("LDCJ"),
                     in<int>("NEEDC", ext::max0("NCNLN")), in<double>("X", ext::max0("N")),
                     out<double>("C", ext::max0("NCNLN")), inout<double>("CJAC", ext::arg("LDCJ"), ext::max0("N")),
                     in<int>("NSTATE")),
                user(ext::val(0), ext::val(0))),
};

constexpr qv::Routine kE04nsh{
    .name = "E04NSH",
    .args = args(in<int>("NCOLH"), in<double>("X", ext::max0("NCOLH")), out<double>("HX", ext::max0("NCOLH")),
                 in<int>("NSTATE"), inout<char>("CUSER", ext::val(0).note(-5)), in<int>("LENCU"),
                 inout<int>("IUSER", ext::val(0).note(-5)), in<int>("LENIU"),
                 inout<double>("RUSER", ext::val(0).note(-5)), in<int>("LENRU")),
};

}  // namespace

extern "C" {

void e04udmt_(int* mode, const int* ncnln, const int* n, const int* ldcj, const int* needc, const double* x,
              double* c, double* cjac, const int* nstate, int* iuser, double* ruser) {
    qv::trace<kE04udm>(e04udmn_, mode, ncnln, n, ldcj, needc, x, c, cjac, nstate, iuser, ruser);
}

void e04udm_(int* mode, const int* ncnln, const int* n, const int* ldcj, const int* needc, const double* x, double* c,
             double* cjac, const int* nstate, int* iuser, double* ruser) {
    e04udmt_(mode, ncnln, n, ldcj, needc, x, c, cjac, nstate, iuser, ruser);
}

void e04nsht_(const int* ncolh, const double* x, double* hx, const int* nstate, char* cuser, const int* lencu,
              int* iuser, const int* leniu, double* ruser, const int* lenru, int cuser_len) {
    qv::trace<kE04nsh>(e04nshn_, ncolh, x, hx, nstate, cuser, lencu, iuser, leniu, ruser, lenru, cuser_len);
}

void e04nsh_(const int* ncolh, const double* x, double* hx, const int* nstate, char* cuser, int* iuser,
             double* ruser, int cuser_len) {
    static const int one = 1;
    e04nsht_(ncolh, x, hx, nstate, cuser, &one, iuser, &one, ruser, &one, cuser_len);
}

}  // extern "C"
