#include "qv/vendor.hpp"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

extern "C" char* openblas_get_config();   // present only in OpenBLAS

namespace qv::vendor {
namespace {

// The handle of the OpenBLAS object this library was linked against, found
// through one of its own symbols, so that lookups never see this library.
void* openblas_handle() {
    static void* const handle = [] {
        Dl_info info{};
        void* h = nullptr;
        if (dladdr(reinterpret_cast<void*>(&openblas_get_config), &info) && info.dli_fname)
            h = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
        if (!h) {
            std::fprintf(stderr, "qorvex: the vendor library (OpenBLAS) is not loaded\n");
            std::abort();
        }
        return h;
    }();
    return handle;
}

}  // namespace

void* lookup(const char* name) {
    void* p = dlsym(openblas_handle(), name);
    if (!p) {
        std::fprintf(stderr, "qorvex: the vendor library has no routine %s\n", name);
        std::abort();
    }
    return p;
}

}  // namespace qv::vendor
