# SPDX-License-Identifier: MIT
# Debian's build flags: hardening, optimisation and the maps that keep build paths out of
# the programs, as dpkg-buildflags gives them on this release (and as a packager's
# DEB_BUILD_MAINT_OPTIONS or DEB_CXXFLAGS_APPEND change them). The Release build, which
# the package is made from, takes them all, and so does a build without a type (as a
# Debian package's build with type None); RelWithDebInfo and MinSizeRel take the
# hardening alone, since their type chooses optimisation and debug information and a
# debugger needs the real paths; Debug takes none.
find_program(DPKG_BUILDFLAGS dpkg-buildflags)

# Debian 13's set on amd64, for a machine without dpkg-buildflags.
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-fstack-clash-protection HAVE_STACK_CLASH_PROTECTION)
check_cxx_compiler_flag(-fcf-protection HAVE_CF_PROTECTION)
set(fallback_CXXFLAGS "-g -O2 -ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -fstack-protector-strong")
if(HAVE_STACK_CLASH_PROTECTION)
    string(APPEND fallback_CXXFLAGS " -fstack-clash-protection")
endif()
string(APPEND fallback_CXXFLAGS " -Wformat -Werror=format-security")
if(HAVE_CF_PROTECTION)
    string(APPEND fallback_CXXFLAGS " -fcf-protection")
endif()
set(fallback_CPPFLAGS "-Wdate-time -D_FORTIFY_SOURCE=2")
set(fallback_LDFLAGS "-Wl,-z,relro")

set(debian_compile_flags)
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    if(DPKG_BUILDFLAGS)
        # It maps the folder it runs in to ".": the source tree, as in a package's build.
        execute_process(COMMAND ${DPKG_BUILDFLAGS} --get ${kind} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    else()
        set(flags ${fallback_${kind}})
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    if(kind STREQUAL LDFLAGS)
        set(debian_link_flags ${flags})
    else()
        list(APPEND debian_compile_flags ${flags})
    endif()
endforeach()
# A build folder outside the source tree is mapped too, so that two builds of one
# commit in any two folders give the same bytes.
list(APPEND debian_compile_flags -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
if(DPKG_BUILDFLAGS)
    set(origin "from dpkg-buildflags")
else()
    set(origin "Debian 13's, without dpkg-buildflags")
endif()
list(JOIN debian_compile_flags " " shown)
message(STATUS "Debian's build flags (${origin}), all of them for Release: ${shown} ${debian_link_flags}")

set(hardening_flags ${debian_compile_flags})
list(FILTER hardening_flags EXCLUDE REGEX "^-(O.*|g.*|f(file|debug|macro)-prefix-map=.*)$")
set(all_of_them "$<OR:$<CONFIG:Release,None>,$<STREQUAL:$<CONFIG>,>>")
add_compile_options("$<${all_of_them}:${debian_compile_flags}>"
    "$<$<CONFIG:RelWithDebInfo,MinSizeRel>:${hardening_flags}>")
add_link_options("$<$<NOT:$<CONFIG:Debug>>:${debian_link_flags}>")
