# SPDX-License-Identifier: MIT
# desktopui-preview, the live preview of stored layouts: a tool of the development files,
# built where they are installed or the library's tests run, and otherwise only when
# asked for. Its parts stand in a library of their own for the tests.
add_library(layout_preview STATIC
    ${CMAKE_CURRENT_LIST_DIR}/LayoutPreview.cpp ${CMAKE_CURRENT_LIST_DIR}/LayoutPreview.h
    ${CMAKE_CURRENT_LIST_DIR}/NamedHandlers.cpp ${CMAKE_CURRENT_LIST_DIR}/NamedHandlers.h)
target_link_libraries(layout_preview PUBLIC ui_private)
target_include_directories(layout_preview PUBLIC ${CMAKE_CURRENT_LIST_DIR})
add_executable(desktopui_preview ${CMAKE_CURRENT_LIST_DIR}/desktopui_preview.cpp)
target_link_libraries(desktopui_preview PRIVATE layout_preview)
set_target_properties(desktopui_preview PROPERTIES OUTPUT_NAME desktopui-preview)
if(NOT DESKTOPUI_INSTALL AND NOT DESKTOPUI_TESTS)
    set_target_properties(layout_preview desktopui_preview PROPERTIES EXCLUDE_FROM_ALL ON)
endif()
