// Entries and trace layers of the multidimensional transforms by dimension;
// the entries transform (IEMODE = 0), the workspace query is for engines.
#include "c/c06_failures.hpp"
#include "qorvex/c06.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
using qv::ext::max0;

constexpr int kTransform = 0;

constexpr qv::Routine kC06fff{
    .name = "C06FFF",
    .args = args(in<int>("IEMODE"), in<int>("NDIM"), in<int>("L"), in<int>("ND", max0("NDIM")), in<int>("N"),
                 inout<double>("X", max0("N")), inout<double>("Y", max0("N")), out<double>("WORK", max0("LWORK")),
                 in<int>("LWORK"), errbuf(), ifail()),
    .messages = qv::c06::ByDimensionFailures::messages,
};
constexpr qv::Routine kC06fjf{
    .name = "C06FJF",
    .args = args(in<int>("IEMODE"), in<int>("NDIM"), in<int>("ND", max0("NDIM")), in<int>("N"),
                 inout<double>("X", max0("N")), inout<double>("Y", max0("N")), out<double>("WORK", max0("LWORK")),
                 in<int>("LWORK"), errbuf(), ifail()),
    .messages = qv::c06::AllDimensionFailures::messages,
};
}  // namespace

extern "C" {

void c06ffft_(const int* iemode, const int* ndim, const int* l, const int* nd, const int* n, double* x, double* y,
              double* work, const int* lwork, char* eb, int* ie, int eb_len) {
    qv::trace<kC06fff>(c06fffn_, iemode, ndim, l, nd, n, x, y, work, lwork, eb, ie, eb_len);
}
void c06fff_(const int* ndim, const int* l, const int* nd, const int* n, double* x, double* y, double* work,
             const int* lwork, int* ifail) {
    qv::entry<kC06fff>(c06ffft_, ifail, &kTransform, ndim, l, nd, n, x, y, work, lwork);
}

void c06fjft_(const int* iemode, const int* ndim, const int* nd, const int* n, double* x, double* y, double* work,
              const int* lwork, char* eb, int* ie, int eb_len) {
    qv::trace<kC06fjf>(c06fjfn_, iemode, ndim, nd, n, x, y, work, lwork, eb, ie, eb_len);
}
void c06fjf_(const int* ndim, const int* nd, const int* n, double* x, double* y, double* work, const int* lwork,
             int* ifail) {
    qv::entry<kC06fjf>(c06fjft_, ifail, &kTransform, ndim, nd, n, x, y, work, lwork);
}

}  // extern "C"
