# SPDX-License-Identifier: MIT
# program_tests(NAME PREFIX HEADLESS source... [WIDGETS source...] E2E source... WAYLAND
# source... XSOAK source): a program's tests, from its tests folder:
# - PREFIXModel.cpp, the library NAME_model on Qt alone: the window as the program's
#   description has it, what it shows and its rules, which every suite holds it to;
# - the headless test NAME_tests, of the HEADLESS sources, and PREFIXSoak.cpp, its soak in
#   the sanitized build; both read the window off its widgets with the WIDGETS sources;
# - where the private desktops are built: PREFIXReadings.cpp and PREFIXScenario.cpp, the
#   library NAME_desktop (how the screen and a screen reader show it, and the scenarios
#   both end-to-end suites run), the E2E sources in the X suite, the WAYLAND ones in the
#   Wayland suite and the XSOAK one, its rules, in the real-X soak.
function(program_tests name prefix)
    cmake_parse_arguments(PARSE_ARGV 2 ARG "" "XSOAK" "HEADLESS;WIDGETS;E2E;WAYLAND")
    add_library(${name}_model STATIC ${prefix}Model.cpp ${prefix}Model.h)
    target_include_directories(${name}_model PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests/support)
    target_link_libraries(${name}_model PUBLIC Qt6::Gui)
    if(SANITIZE)
        add_soak(${name} ${prefix}Soak.cpp ${ARG_WIDGETS})
    endif()
    if(NOT BUILD_TESTING)
        return()
    endif()
    add_gui_test(${name}_tests ${ARG_HEADLESS} ${ARG_WIDGETS})
    target_link_libraries(${name}_tests PRIVATE ${name}_window ${name}_model layout_table)
    if(NOT TARGET test_desktop)
        return()
    endif()
    add_library(${name}_desktop STATIC ${prefix}Readings.cpp ${prefix}Readings.h ${prefix}Scenario.cpp ${prefix}Scenario.h)
    target_link_libraries(${name}_desktop PUBLIC test_desktop)
    if(TARGET e2e_tests)
        target_sources(e2e_tests PRIVATE ${ARG_E2E})
        target_link_libraries(e2e_tests PRIVATE ${name}_desktop)
        target_sources(x_soak PRIVATE ${ARG_XSOAK})
        target_link_libraries(x_soak PRIVATE ${name}_desktop)
    endif()
    if(TARGET wayland_tests)
        target_sources(wayland_tests PRIVATE ${ARG_WAYLAND})
        target_link_libraries(wayland_tests PRIVATE ${name}_desktop)
    endif()
endfunction()
