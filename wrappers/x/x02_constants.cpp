// Entries and trace layers of the constant routines. A trace block shows no
// argument on entry and the value under the tag on exit.
#include "qorvex/frame.h"
#include "qv/routine.hpp"

namespace {
using qv::Kind;
using qv::desc::args;
constexpr qv::Routine kX01aaf{.name = "X01AAF", .args = args(), .value = Kind::Real};
constexpr qv::Routine kX01abf{.name = "X01ABF", .args = args(), .value = Kind::Real};
constexpr qv::Routine kX02ahf{.name = "X02AHF", .args = args(), .value = Kind::Real};
constexpr qv::Routine kX02ajf{.name = "X02AJF", .args = args(), .value = Kind::Real};
constexpr qv::Routine kX02akf{.name = "X02AKF", .args = args(), .value = Kind::Real};
constexpr qv::Routine kX02alf{.name = "X02ALF", .args = args(), .value = Kind::Real};
constexpr qv::Routine kX02amf{.name = "X02AMF", .args = args(), .value = Kind::Real};
constexpr qv::Routine kX02anf{.name = "X02ANF", .args = args(), .value = Kind::Real};
constexpr qv::Routine kX02bbf{.name = "X02BBF", .args = args(), .value = Kind::Int};
constexpr qv::Routine kX02bef{.name = "X02BEF", .args = args(), .value = Kind::Int};
constexpr qv::Routine kX02bhf{.name = "X02BHF", .args = args(), .value = Kind::Int};
constexpr qv::Routine kX02bjf{.name = "X02BJF", .args = args(), .value = Kind::Int};
constexpr qv::Routine kX02bkf{.name = "X02BKF", .args = args(), .value = Kind::Int};
constexpr qv::Routine kX02blf{.name = "X02BLF", .args = args(), .value = Kind::Int};
constexpr qv::Routine kX02daf{.name = "X02DAF", .args = args(), .value = Kind::Logical};
constexpr qv::Routine kX02djf{.name = "X02DJF", .args = args(), .value = Kind::Logical};
}  // namespace

extern "C" {
double x01aaft_(void) { return qv::trace<kX01aaf>(x01aafn_); }
double x01abft_(void) { return qv::trace<kX01abf>(x01abfn_); }
double x02ahft_(void) { return qv::trace<kX02ahf>(x02ahfn_); }
double x02ajft_(void) { return qv::trace<kX02ajf>(x02ajfn_); }
double x02akft_(void) { return qv::trace<kX02akf>(x02akfn_); }
double x02alft_(void) { return qv::trace<kX02alf>(x02alfn_); }
double x02amft_(void) { return qv::trace<kX02amf>(x02amfn_); }
double x02anft_(void) { return qv::trace<kX02anf>(x02anfn_); }
int x02bbft_(void) { return qv::trace<kX02bbf>(x02bbfn_); }
int x02beft_(void) { return qv::trace<kX02bef>(x02befn_); }
int x02bhft_(void) { return qv::trace<kX02bhf>(x02bhfn_); }
int x02bjft_(void) { return qv::trace<kX02bjf>(x02bjfn_); }
int x02bkft_(void) { return qv::trace<kX02bkf>(x02bkfn_); }
int x02blft_(void) { return qv::trace<kX02blf>(x02blfn_); }
qv_logical x02daft_(void) { return qv::trace<kX02daf>(x02dafn_); }
qv_logical x02djft_(void) { return qv::trace<kX02djf>(x02djfn_); }

double x01aaf_(void) { return x01aaft_(); }
double x01abf_(void) { return x01abft_(); }
double x02ahf_(void) { return x02ahft_(); }
double x02ajf_(void) { return x02ajft_(); }
double x02akf_(void) { return x02akft_(); }
double x02alf_(void) { return x02alft_(); }
double x02amf_(void) { return x02amft_(); }
double x02anf_(void) { return x02anft_(); }
int x02bbf_(void) { return x02bbft_(); }
int x02bef_(void) { return x02beft_(); }
int x02bhf_(void) { return x02bhft_(); }
int x02bjf_(void) { return x02bjft_(); }
int x02bkf_(void) { return x02bkft_(); }
int x02blf_(void) { return x02blft_(); }
qv_logical x02daf_(void) { return x02daft_(); }
qv_logical x02djf_(void) { return x02djft_(); }
}  // extern "C"
