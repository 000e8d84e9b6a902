// Entries and trace layers of the message units and the record writer.
#include "qorvex/frame.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
constexpr qv::Routine kX04aaf{.name = "X04AAF", .args = args(in<int>("IFLAG"), inout<int>("NERR"))};
constexpr qv::Routine kX04abf{.name = "X04ABF", .args = args(in<int>("IFLAG"), inout<int>("NADV"))};
constexpr qv::Routine kX04baf{
    .name = "X04BAF", .args = args(proc("WRITER"), hook("WRITER_HOOK"), in<int>("NOUT"), in<char>("REC"))};

// The trace layer's "engine" of x04baf: the hook called with the writer.
void write_through_hook(qv_line_writer writer, qv_line_writer_hook hook, const int* nout, const char* rec,
                        int rec_len) {
    hook(writer, nout, rec, &rec_len, rec_len);
}
}  // namespace

extern "C" {
void x04aaft_(const int* iflag, int* nerr) { qv::trace<kX04aaf>(x04aafn_, iflag, nerr); }
void x04abft_(const int* iflag, int* nadv) { qv::trace<kX04abf>(x04abfn_, iflag, nadv); }
void x04baft_(qv_line_writer writer, qv_line_writer_hook hook, const int* nout, const char* rec, int rec_len) {
    qv::trace<kX04baf>(write_through_hook, writer, hook, nout, rec, rec_len);
}

void x04aaf_(const int* iflag, int* nerr) { x04aaft_(iflag, nerr); }
void x04abf_(const int* iflag, int* nadv) { x04abft_(iflag, nadv); }
void x04baf_(const int* nout, const char* rec, int rec_len) { x04baft_(x04bafn_, x04bafnh_, nout, rec, rec_len); }
}  // extern "C"
