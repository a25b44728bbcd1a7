#pragma once

#include <string>

#include "util/result.h"

namespace util {

// A shared library opened when a feature first needs it. Every library
// linked to the program is mapped and relocated before its first window,
// whether the run ever uses it or not; a large one opened here costs only
// the runs that use it. It stays open to the end of the program.
class SharedLibrary {
public:
    // `soname` as the dynamic loader looks it up, "libcurl.so.4" say.
    static Result<SharedLibrary> open(const std::string& soname);

    // Points `function` at the library's function `name`, or notes it as
    // missing for `status`.
    template <class Function>
    void bind(Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(find(name));
    }

    // Whether every bound function was found; else which was missing.
    Status status() const;

private:
    SharedLibrary(void* handle, std::string soname) : m_handle(handle), m_soname(std::move(soname)) {}
    void* find(const char* name);

    void* m_handle;
    std::string m_soname;
    std::string m_missing;
};

}  // namespace util
