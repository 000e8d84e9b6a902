// Entry, trace layer and hook of the one-step suite's dense output d02pxf.
#include "d02p_routines.hpp"
#include "qorvex/d02.h"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

// YWANT and YPWANT hold NWANT values when REQEST asks for them, else 1.
int nwant_if(const qv::ArgView& v, const char* letters) {
    const char r = v.c("REQEST");
    for (const char* p = letters; *p; ++p)
        if (r == *p) return v.i("NWANT") > 0 ? v.i("NWANT") : 0;
    return 1;
}

constexpr qv::Routine kD02pxf{
    .name = "D02PXF",
    .args = cat(args(in<double>("TWANT"), in<char>("REQEST"), in<int>("NWANT"),
                     out<double>("YWANT", ext::fn(+[](const qv::ArgView& v) { return nwant_if(v, "SsBb"); })),
                     out<double>("YPWANT", ext::fn(+[](const qv::ArgView& v) { return nwant_if(v, "DdBb"); }))),
                procedure("F"),
                args(inout<double>("WORK", ext::val(0)), inout<double>("WRKINT", ext::max0("LENINT")),
                     in<int>("LENINT")),
                unused_user(), qv::d02p::save_arrays(), args(errbuf(), ifail())),
    .messages = qv::d02p::px::Set::messages,
};
}  // namespace

extern "C" {
void d02pxf_fh_(qv_proc f, const double* t, const int*, const double* y, double* yp, int* iuser, double* ruser) {
    qv::hooks::plain<qv_d02p_fun>(f, t, y, yp, iuser, ruser);
}

void d02pxft_(const double* twant, const char* reqest, const int* nwant, double* ywant, double* ypwant, qv_proc f,
              qv_d02p_hook hook, double* work, double* wrkint, const int* lenint, int* iuser, double* ruser,
              char* cwsav, qv_logical* lwsav, int* iwsav, double* rwsav, char* eb, int* ie, int reqest_len,
              int cwsav_len, int eb_len) {
    qv::trace<kD02pxf>(d02pxfn_, twant, reqest, nwant, ywant, ypwant, f, hook, work, wrkint, lenint, iuser, ruser,
                       cwsav, lwsav, iwsav, rwsav, eb, ie, reqest_len, cwsav_len, eb_len);
}

void d02pxf_(const double* twant, const char* reqest, const int* nwant, double* ywant, double* ypwant, qv_d02p_fun f,
             double* work, double* wrkint, const int* lenint, int* ifail, int reqest_len) {
    qv::d02p::Block& b = qv::d02p::block();
    qv::UnusedUser u;
    qv::entry<kD02pxf>(d02pxft_, ifail, twant, reqest, nwant, ywant, ypwant, reinterpret_cast<qv_proc>(f),
                       d02pxf_fh_, work, wrkint, lenint, u.iuser, u.ruser, &b.cwsav[0][0], b.lwsav, b.iwsav, b.rwsav,
                       reqest_len, qv::d02p::kCwsavLen);
}
}  // extern "C"
