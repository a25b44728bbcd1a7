#include "util/shared_library.h"

#include <dlfcn.h>

namespace util {

Result<SharedLibrary> SharedLibrary::open(const std::string& soname) {
    // Never closed: its functions may be in use until the program ends.
    void* handle = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        return fail("could not load " + soname + ": " + (why ? why : "unknown error"));
    }
    return SharedLibrary(handle, soname);
}

void* SharedLibrary::find(const char* name) {
    void* function = dlsym(m_handle, name);
    if (!function && m_missing.empty()) m_missing = name;
    return function;
}

Status SharedLibrary::status() const {
    if (m_missing.empty()) return {};
    return fail(m_soname + " has no function " + m_missing);
}

}  // namespace util
