// SPDX-License-Identifier: MIT
#include "ui/core/Object.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <typeinfo>

QString TObject::ClassName() const
{
    const char* mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    const QString full = QString::fromLatin1(status == 0 ? name.get() : mangled);
    // Without namespaces: "TForm1", as a layout names it.
    return full.section("::", -1);
}
