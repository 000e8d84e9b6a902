// One-call drivers against the vendor: the expert drivers f04baf, f04bdf and
// f04bhf (solve, norm and condition estimate) with 1 and 100 right-hand
// sides, the refinement drivers f04aef and f04abf with 1 and 64. The vendor
// sequences are timed by f04_anchor in a process without this library (its
// refinement routines call names this library exports).
#include <vector>

#include "f04_cases.hpp"
#include "qorvex/f04.h"
#include "qorvex/services.h"

extern "C" void openblas_set_num_threads(int);

namespace {
void set_threads(int t) {
    openblas_set_num_threads(t);
    w01aatn_(&t);
}
void ge_expert(int n, int nrhs, double* a, double* b) {
    std::vector<int> ipiv(n);
    double rcond, errbnd;
    int ifail = 1;
    f04baf_(&n, &nrhs, a, &n, ipiv.data(), b, &n, &rcond, &errbnd, &ifail);
}
void po_expert(int n, int nrhs, double* a, double* b) {
    double rcond, errbnd;
    int ifail = 1;
    f04bdf_("L", &n, &nrhs, a, &n, b, &n, &rcond, &errbnd, &ifail, 1);
}
void sy_expert(int n, int nrhs, double* a, double* b) {
    std::vector<int> ipiv(n);
    double rcond, errbnd;
    int ifail = 1;
    f04bhf_("L", &n, &nrhs, a, &n, ipiv.data(), b, &n, &rcond, &errbnd, &ifail, 1);
}
void ge_refine(int n, int nrhs, double* a, double* b) {
    std::vector<double> c(static_cast<std::size_t>(n) * nrhs), wk(n), aa(static_cast<std::size_t>(n) * n),
        bb(static_cast<std::size_t>(n) * nrhs);
    int ifail = 1;
    f04aef_(a, &n, b, &n, &n, &nrhs, c.data(), &n, wk.data(), aa.data(), &n, bb.data(), &n, &ifail);
}
void po_refine(int n, int nrhs, double* a, double* b) {
    std::vector<double> c(static_cast<std::size_t>(n) * nrhs), wk(n), bb(static_cast<std::size_t>(n) * nrhs);
    int ifail = 1;
    f04abf_(a, &n, b, &n, &n, &nrhs, c.data(), &n, wk.data(), bb.data(), &n, &ifail);
}
const bool registered = f04bench::register_all({{"ge_expert", false, ge_expert, {1, 100}},
                                                {"po_expert", true, po_expert, {1, 100}},
                                                {"sy_expert", true, sy_expert, {1, 100}},
                                                {"ge_refine", false, ge_refine, {1, 64}},
                                                {"po_refine", true, po_refine, {1, 64}}},
                                               set_threads);
}  // namespace
