# The soak runs in a second build of the project, made with the sanitizers, that the
# main build configures and brings up to date itself.
include(ExternalProject)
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
    set_tests_properties(soak_${program} PROPERTIES
        ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endforeach()
