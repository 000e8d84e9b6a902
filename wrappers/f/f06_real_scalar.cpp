// Entries and trace layers of the safe scalar routines and real rotations.
#include "f06_vector_routines.hpp"
#include "qorvex/f06_real.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::vec_desc;

constexpr auto kF06blf = safe_quotient<double>("F06BLF", Kind::Real);
constexpr qv::Routine kF06bnf{.name = "F06BNF", .args = args(in<double>("A"), in<double>("B")), .value = Kind::Real};
constexpr qv::Routine kF06bmf{
    .name = "F06BMF", .args = args(in<double>("SCAL"), in<double>("SSQ")), .value = Kind::Real};
constexpr auto kF06bcf = rotation_of_tangent<double>("F06BCF");
constexpr auto kF06baf = rotation_of_pair<false, double>("F06BAF");
constexpr auto kF06bhf = rotation_2x2<double>("F06BHF");
constexpr qv::Routine kF06bef{
    .name = "F06BEF",
    .args = args(letter("JOB"), inout<double>("X"), inout<double>("Y"), inout<double>("Z"), out<double>("C"),
                 out<double>("S")),
};
constexpr qv::Routine kF06bpf{
    .name = "F06BPF", .args = args(in<double>("A"), in<double>("B"), in<double>("C")), .value = Kind::Real};
}  // namespace

extern "C" {

double f06blft_(const double* a, const double* b, qv_logical* fail) { return qv::trace<kF06blf>(f06blfn_, a, b, fail); }
double f06blf_(const double* a, const double* b, qv_logical* fail) { return f06blft_(a, b, fail); }

double f06bnft_(const double* a, const double* b) { return qv::trace<kF06bnf>(f06bnfn_, a, b); }
double f06bnf_(const double* a, const double* b) { return f06bnft_(a, b); }

double f06bmft_(const double* scal, const double* ssq) { return qv::trace<kF06bmf>(f06bmfn_, scal, ssq); }
double f06bmf_(const double* scal, const double* ssq) { return f06bmft_(scal, ssq); }

void f06bcft_(const double* t, double* c, double* s) { qv::trace<kF06bcf>(f06bcfn_, t, c, s); }
void f06bcf_(const double* t, double* c, double* s) { f06bcft_(t, c, s); }

void f06baft_(double* a, double* b, double* c, double* s) { qv::trace<kF06baf>(f06bafn_, a, b, c, s); }
void f06baf_(double* a, double* b, double* c, double* s) { f06baft_(a, b, c, s); }

void f06bhft_(double* x, double* y, double* z, const double* c, const double* s) {
    qv::trace<kF06bhf>(f06bhfn_, x, y, z, c, s);
}
void f06bhf_(double* x, double* y, double* z, const double* c, const double* s) { f06bhft_(x, y, z, c, s); }

void f06beft_(const char* job, double* x, double* y, double* z, double* c, double* s, int job_len) {
    qv::trace<kF06bef>(f06befn_, job, x, y, z, c, s, job_len);
}
void f06bef_(const char* job, double* x, double* y, double* z, double* c, double* s, int job_len) {
    f06beft_(job, x, y, z, c, s, job_len);
}

double f06bpft_(const double* a, const double* b, const double* c) { return qv::trace<kF06bpf>(f06bpfn_, a, b, c); }
double f06bpf_(const double* a, const double* b, const double* c) { return f06bpft_(a, b, c); }

}  // extern "C"
