# SPDX-License-Identifier: MIT
# The test suites, each a CTest label: unit, the headless tests, needs only what the
# build needs (Qt, GoogleTest, the fonts and translations the tests read); the others
# need servers or tools the build does not. A suite is configured only where all of its
# tools are found, and each one left out is named in one line with what it lacks.
# REQUIRE_ALL_SUITES (which ./test sets) makes that line an error.
set(TEST_SUITES unit e2e wayland library soak fuzz package CACHE STRING
    "The test suites to configure, where their tools are found")
option(REQUIRE_ALL_SUITES "Fail the configure where a suite of TEST_SUITES lacks a tool" OFF)

# Appends "tool (package)" to missing for each "tool=package" not found.
function(missing_programs out)
    set(missing ${${out}})
    foreach(entry ${ARGN})
        string(REPLACE "=" ";" pair ${entry})
        list(GET pair 0 tool)
        list(GET pair 1 package)
        string(MAKE_C_IDENTIFIER "TEST_TOOL_${tool}" var)
        find_program(${var} ${tool} PATHS /usr/libexec)
        if(NOT ${var})
            list(APPEND missing "${tool} (${package})")
        endif()
    endforeach()
    set(${out} ${missing} PARENT_SCOPE)
endfunction()

# What each suite lacks here, in lacks_<suite>.
set(x_desktop Xvfb=xvfb twm=twm setxkbmap=x11-xkb-utils xkbcomp=x11-xkb-utils dbus-daemon=dbus-daemon
    at-spi-bus-launcher=at-spi2-core)
set(lacks_x)
find_package(X11 QUIET)
if(NOT X11_FOUND OR NOT X11_Xtst_FOUND)
    list(APPEND lacks_x "the X11 and XTest headers (libx11-dev, libxtst-dev)")
endif()
missing_programs(lacks_x ${x_desktop})
set(lacks_e2e ${lacks_x})
set(lacks_library ${lacks_x})
set(lacks_wayland ${lacks_x})
missing_programs(lacks_wayland sway=sway wayvnc=wayvnc wtype=wtype grim=grim weston=weston)
missing_programs(lacks_package git=git dpkg-buildpackage=dpkg-dev dh=debhelper lintian=lintian
    appstreamcli=appstream desktop-file-validate=desktop-file-utils file=file)

# The fuzzer needs clang and libFuzzer's runtime: a one-line target built to know.
set(lacks_fuzz)
find_program(TEST_TOOL_clang clang++)
if(NOT TEST_TOOL_clang)
    list(APPEND lacks_fuzz "clang++ (clang)")
elseif("fuzz" IN_LIST TEST_SUITES)
    set(probe ${CMAKE_CURRENT_BINARY_DIR}/fuzzer_probe)
    file(WRITE ${probe}.cpp "#include <cstddef>\n#include <cstdint>\n"
        "extern \"C\" int LLVMFuzzerTestOneInput(const uint8_t *, size_t) { return 0; }\n")
    execute_process(COMMAND ${TEST_TOOL_clang} -fsanitize=fuzzer,address,undefined ${probe}.cpp -o ${probe}
        RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
    if(failed)
        list(APPEND lacks_fuzz "libFuzzer's runtime (libclang-rt-dev)")
    endif()
endif()

set(SUITES_FOUND)
set(known unit e2e wayland library soak fuzz package)
foreach(suite ${TEST_SUITES})
    if(NOT suite IN_LIST known)
        list(JOIN known ", " known)
        message(FATAL_ERROR "TEST_SUITES names '${suite}'; the suites are ${known}")
    endif()
    if(lacks_${suite})
        list(JOIN lacks_${suite} ", " lacks)
        set(line "The ${suite} tests are left out, for want of: ${lacks}")
        if(REQUIRE_ALL_SUITES)
            message(FATAL_ERROR "${line}")
        endif()
        message(NOTICE "${line}")
    else()
        list(APPEND SUITES_FOUND ${suite})
    endif()
endforeach()
# The example's suite runs on the X suite's harness; the private X desktop under both
# and the Wayland suite is the folder tests/desktop.
if(library IN_LIST SUITES_FOUND AND NOT e2e IN_LIST SUITES_FOUND)
    list(APPEND SUITES_FOUND e2e)
endif()
if(e2e IN_LIST SUITES_FOUND OR wayland IN_LIST SUITES_FOUND)
    list(PREPEND SUITES_FOUND desktop)
endif()
