# SPDX-License-Identifier: MIT
# The soak and the fuzzer run in builds of their own, made with the sanitizers (the
# fuzzer's with clang), that the main build configures and brings up to date itself.
include(ExternalProject)
if(soak IN_LIST SUITES_FOUND)
    ExternalProject_Add(sanitized
        SOURCE_DIR ${PROJECT_SOURCE_DIR}
        BINARY_DIR ${PROJECT_BINARY_DIR}/sanitized
        CMAKE_GENERATOR Ninja
        CMAKE_ARGS -DSANITIZE=ON -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
        BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target soak
        INSTALL_COMMAND ""
        BUILD_ALWAYS ON)

    # About 20,000 random actions in all; scripts/soak.sh runs the long one.
    foreach(program stickgame tipcard shapecycle clickswap)
        add_test(NAME soak_${program} COMMAND ${PROJECT_BINARY_DIR}/sanitized/tests/soak/soak_${program} 5000)
        set_tests_properties(soak_${program} PROPERTIES LABELS soak
            ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
    endforeach()
endif()

if(fuzz IN_LIST SUITES_FOUND)
    ExternalProject_Add(fuzzing
        SOURCE_DIR ${PROJECT_SOURCE_DIR}
        BINARY_DIR ${PROJECT_BINARY_DIR}/fuzzing
        CMAKE_GENERATOR Ninja
        CMAKE_ARGS -DFUZZ=ON -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=${TEST_TOOL_clang}
        BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target layout_fuzzer
        INSTALL_COMMAND ""
        BUILD_ALWAYS ON)

    # A short fuzzing run from the stored seeds; scripts/fuzz.sh runs the long one.
    add_test(NAME layout_fuzzer COMMAND ${PROJECT_SOURCE_DIR}/scripts/fuzz.sh 30 ${PROJECT_BINARY_DIR})
    set_tests_properties(layout_fuzzer PROPERTIES LABELS fuzz)
endif()
