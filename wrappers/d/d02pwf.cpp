// Entries and trace layers of the one-step suite's end-point reset d02pwf,
// statistics d02pyf and global error report d02pzf.
#include "d02p_routines.hpp"
#include "qorvex/d02.h"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

constexpr qv::Routine kD02pwf{
    .name = "D02PWF",
    .args = cat(args(in<double>("TENDNU")), qv::d02p::save_arrays(), args(errbuf(), ifail())),
    .messages = qv::d02p::pw::Set::messages,
};
constexpr qv::Routine kD02pyf{
    .name = "D02PYF",
    .args = cat(args(out<int>("TOTFCN"), out<int>("STPCST"), out<double>("WASTE"), out<int>("STPSOK"),
                     out<double>("HNEXT")),
                qv::d02p::save_arrays(), args(errbuf(), ifail())),
    .messages = qv::d02p::py::Set::messages,
};
constexpr qv::Routine kD02pzf{
    .name = "D02PZF",
    .args = cat(args(out<double>("RMSERR", ext::elem("IWSAV", 1)), out<double>("ERRMAX"), out<double>("TERRMX"),
                     in<double>("WORK", ext::val(0))),
                qv::d02p::save_arrays(), args(errbuf(), ifail())),
    .messages = qv::d02p::pz::Set::messages,
};
}  // namespace

extern "C" {
void d02pwft_(const double* tendnu, char* cwsav, qv_logical* lwsav, int* iwsav, double* rwsav, char* eb, int* ie,
              int cwsav_len, int eb_len) {
    qv::trace<kD02pwf>(d02pwfn_, tendnu, cwsav, lwsav, iwsav, rwsav, eb, ie, cwsav_len, eb_len);
}
void d02pwf_(const double* tendnu, int* ifail) {
    qv::d02p::Block& b = qv::d02p::block();
    qv::entry<kD02pwf>(d02pwft_, ifail, tendnu, &b.cwsav[0][0], b.lwsav, b.iwsav, b.rwsav, qv::d02p::kCwsavLen);
}

void d02pyft_(int* totfcn, int* stpcst, double* waste, int* stpsok, double* hnext, char* cwsav, qv_logical* lwsav,
              int* iwsav, double* rwsav, char* eb, int* ie, int cwsav_len, int eb_len) {
    qv::trace<kD02pyf>(d02pyfn_, totfcn, stpcst, waste, stpsok, hnext, cwsav, lwsav, iwsav, rwsav, eb, ie, cwsav_len,
                       eb_len);
}
void d02pyf_(int* totfcn, int* stpcst, double* waste, int* stpsok, double* hnext, int* ifail) {
    qv::d02p::Block& b = qv::d02p::block();
    qv::entry<kD02pyf>(d02pyft_, ifail, totfcn, stpcst, waste, stpsok, hnext, &b.cwsav[0][0], b.lwsav, b.iwsav,
                       b.rwsav, qv::d02p::kCwsavLen);
}

void d02pzft_(double* rmserr, double* errmax, double* terrmx, const double* work, char* cwsav, qv_logical* lwsav,
              int* iwsav, double* rwsav, char* eb, int* ie, int cwsav_len, int eb_len) {
    qv::trace<kD02pzf>(d02pzfn_, rmserr, errmax, terrmx, work, cwsav, lwsav, iwsav, rwsav, eb, ie, cwsav_len, eb_len);
}
void d02pzf_(double* rmserr, double* errmax, double* terrmx, const double* work, int* ifail) {
    qv::d02p::Block& b = qv::d02p::block();
    qv::entry<kD02pzf>(d02pzft_, ifail, rmserr, errmax, terrmx, work, &b.cwsav[0][0], b.lwsav, b.iwsav, b.rwsav,
                       qv::d02p::kCwsavLen);
}
}  // extern "C"
