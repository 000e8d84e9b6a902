// Team size, thread number and the static partition of a range among the
// threads of a team. Engines ask; the library never chooses a thread count
// itself (w01aatn is only there for callers).
#include <omp.h>

#include "qorvex/services.h"

extern "C" {

// How many threads the next parallel region opened with the default team
// will get: open one and let the first thread to arrive report its size.
int w01aazn_(void) {
    int team = 0;
#pragma omp parallel default(none) shared(team)
    {
#pragma omp single nowait
        team = omp_get_num_threads();
    }
    return team;
}

int w01aayn_(int* nt) {
    *nt = omp_get_num_threads();
    return *nt;
}

void w01aaxn_(const int* /*t*/, int* tid) { *tid = omp_get_thread_num(); }

int w01aaun_(void) { return omp_get_thread_num(); }

// Thread b of t takes FIRST..LAST of 1..n: the first n mod t threads get one
// item more than the others, in thread order. b < 0 means the calling thread.
void w01aawn_(const int* t, const int* b, const int* n, int* first, int* last) {
    const int nt = *t, nn = *n;
    if (nt == 1) {
        *first = 1;
        *last = nn;
        return;
    }
    int tid = *b;
    if (tid < 0) w01aaxn_(t, &tid);
    // In 64 bits: n + t - 1 - b would overflow for n near 2^31.
    const long long q = nn / nt, r = nn % nt, b64 = tid;
    const long long f = b64 * q + (b64 < r ? b64 : r) + 1;
    *first = static_cast<int>(f);
    *last = static_cast<int>(f + (static_cast<long long>(nn) + nt - 1 - b64) / nt - 1);
}

qv_logical w01aavn_(void) { return omp_in_parallel() ? 1 : 0; }

void w01aatn_(const int* nt) { omp_set_num_threads(*nt); }

}  // extern "C"
