// Entries and trace layers of d02lyf (diagnostics) and d02lzf (interpolation)
// of the Runge-Kutta-Nystrom suite.
#include "d02la_routines.hpp"
#include "qorvex/d02_nystrom.h"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

constexpr qv::Routine kD02lyf{
    .name = "D02LYF",
    .args = args(in<int>("NEQ"), out<double>("HNEXT"), out<double>("HUSED"), out<double>("HSTART"), out<int>("NSUCC"),
                 out<int>("NFAIL"), out<int>("NATT"), out<double>("THRES", ext::arg("NEQ")),
                 out<double>("THRESP", ext::arg("NEQ")), in<double>("RWORK", ext::arg("LRWORK")), in<int>("LRWORK"),
                 qv::d02la::iwsav(), errbuf(), ifail()),
    .messages = qv::d02la::ly::Set::messages,
};

constexpr qv::Routine kD02lzf{
    .name = "D02LZF",
    .args = args(in<int>("NEQ"), in<double>("T"), in<double>("Y", ext::arg("NEQ")), in<double>("YP", ext::arg("NEQ")),
                 in<int>("NWANT"), in<double>("TWANT"), out<double>("YWANT", ext::arg("NWANT")),
                 out<double>("YPWANT", ext::arg("NWANT")), in<double>("RWORK", ext::arg("LRWORK")), in<int>("LRWORK"),
                 qv::d02la::iwsav(), errbuf(), ifail()),
    .messages = qv::d02la::lz::Set::messages,
};
}  // namespace

extern "C" {
void d02lyft_(const int* neq, double* hnext, double* hused, double* hstart, int* nsucc, int* nfail, int* natt,
              double* thres, double* thresp, const double* rwork, const int* lrwork, int* iwsav, char* eb, int* ie,
              int eb_len) {
    qv::trace<kD02lyf>(d02lyfn_, neq, hnext, hused, hstart, nsucc, nfail, natt, thres, thresp, rwork, lrwork, iwsav,
                       eb, ie, eb_len);
}

void d02lyf_(const int* neq, double* hnext, double* hused, double* hstart, int* nsucc, int* nfail, int* natt,
             double* thres, double* thresp, const double* rwork, const int* lrwork, int* ifail) {
    qv::entry<kD02lyf>(d02lyft_, ifail, neq, hnext, hused, hstart, nsucc, nfail, natt, thres, thresp, rwork, lrwork,
                       qv::d02la::block().iwsav);
}

void d02lzft_(const int* neq, const double* t, const double* y, const double* yp, const int* nwant,
              const double* twant, double* ywant, double* ypwant, const double* rwork, const int* lrwork, int* iwsav,
              char* eb, int* ie, int eb_len) {
    qv::trace<kD02lzf>(d02lzfn_, neq, t, y, yp, nwant, twant, ywant, ypwant, rwork, lrwork, iwsav, eb, ie, eb_len);
}

void d02lzf_(const int* neq, const double* t, const double* y, const double* yp, const int* nwant,
             const double* twant, double* ywant, double* ypwant, const double* rwork, const int* lrwork, int* ifail) {
    qv::entry<kD02lzf>(d02lzft_, ifail, neq, t, y, yp, nwant, twant, ywant, ypwant, rwork, lrwork,
                       qv::d02la::block().iwsav);
}
}  // extern "C"
