// SPDX-License-Identifier: MIT
#pragma once

#include <dlfcn.h>

// A client library that Qt's platform plugin has already loaded (libxcb,
// libwayland-client), held open while its functions are looked up: each opening searches
// the loaded libraries by name. Looked up, not linked, so that a program on one kind of
// display needs nothing of the other's libraries.
class LoadedLibrary {
public:
    explicit LoadedLibrary(const char* name)
        : handle_(dlopen(name, RTLD_LAZY | RTLD_NOLOAD))
    {
    }
    // The platform plugin keeps the library loaded as long as its connection lives.
    ~LoadedLibrary()
    {
        if (handle_)
            dlclose(handle_);
    }
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    // The function, or nullptr where the library or the function is missing.
    template <class Function>
    Function* Find(const char* name) const
    {
        return handle_ ? reinterpret_cast<Function*>(dlsym(handle_, name)) : nullptr;
    }

private:
    void* handle_;
};

// One function of such a library, or nullptr.
template <class Function>
Function* LoadedFunction(const char* library, const char* name)
{
    return LoadedLibrary(library).Find<Function>(name);
}
