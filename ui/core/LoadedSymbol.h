// SPDX-License-Identifier: MIT
#pragma once

#include <dlfcn.h>

// A function of a library that Qt's own libraries need and have loaded with them
// (fontconfig, xkbcommon), looked up once rather than linked: a program that names such
// a library among those it needs has it searched, ahead of Qt's and the C library, for
// every symbol bound at its start. nullptr where the library is not loaded. (Functions
// of a library named and held open while they are found: platform/LoadedFunction.h.)
#define LOADED_SYMBOL(function) \
    ([] { \
        static auto* const loaded = reinterpret_cast<decltype(&function)>(dlsym(RTLD_DEFAULT, #function)); \
        return loaded; \
    }())
