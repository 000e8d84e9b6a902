#include "qorvex/frame.h"
#include "qv/routine.hpp"
#include "x/x04_failures.hpp"

namespace {
using namespace qv::desc;
constexpr qv::Routine kX04bbf{
    .name = "X04BBF",
    .args = args(in<int>("NIN"), out<char>("RECIN"), errbuf(), ifail()),
    .messages = qv::units::X04bbfFailures::messages,
};
}  // namespace

extern "C" {
void x04bbft_(const int* nin, char* recin, char* eb, int* ie, int recin_len, int eb_len) {
    qv::trace<kX04bbf>(x04bbfn_, nin, recin, eb, ie, recin_len, eb_len);
}
void x04bbf_(const int* nin, char* recin, int* ifail, int recin_len) {
    qv::entry<kX04bbf>(x04bbft_, ifail, nin, recin, recin_len);
}
}  // extern "C"
