// SPDX-License-Identifier: MIT
#pragma once

#include <dlfcn.h>

// A function of a client library that Qt's platform plugin has already loaded (libxcb,
// libwayland-client), or nullptr where it has not. Looked up, not linked, so that a
// program on one kind of display needs nothing of the other's libraries.
template <class Function>
Function* LoadedFunction(const char* library, const char* name)
{
    void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    if (!handle)
        return nullptr;
    auto* function = reinterpret_cast<Function*>(dlsym(handle, name));
    // The platform plugin keeps the library loaded as long as its connection lives.
    dlclose(handle);
    return function;
}
