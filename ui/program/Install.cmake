# SPDX-License-Identifier: MIT
# The library as installed, the Development component: its public headers under
# <include>/desktopui, the static library, the window icon and layout tools, the layout
# preview and the CMake package DesktopUi (the target DesktopUi::ui and the program
# helpers of DesktopUiProgram.cmake).
include(CMakePackageConfigHelpers)
set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/DesktopUi)
set(DESKTOPUI_TOOL_FOLDER ${CMAKE_INSTALL_LIBEXECDIR}/desktopui)

install(TARGETS ui EXPORT DesktopUiTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development)
install(TARGETS draw_window_icon bind_layout EXPORT DesktopUiTargets
    RUNTIME DESTINATION ${DESKTOPUI_TOOL_FOLDER} COMPONENT Development)
# The live preview of stored layouts, a command of the developer's, with its manual page.
install(TARGETS desktopui_preview RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Development)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/tools/desktopui-preview.1
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT Development)
foreach(header ${public_headers})
    get_filename_component(part ${header} DIRECTORY)
    install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/${header}
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/desktopui/ui/${part} COMPONENT Development)
endforeach()
install(EXPORT DesktopUiTargets NAMESPACE DesktopUi:: DESTINATION ${package_folder}
    COMPONENT Development)

# Qt before 6.5: the library needs Qt's private Gui module (qt6-base-private-dev).
if(Qt6Gui_VERSION VERSION_LESS 6.5)
    set(DESKTOPUI_NEEDS_GUI_PRIVATE ON)
else()
    set(DESKTOPUI_NEEDS_GUI_PRIVATE OFF)
endif()
configure_package_config_file(${CMAKE_CURRENT_SOURCE_DIR}/program/DesktopUiConfig.cmake.in
    ${CMAKE_CURRENT_BINARY_DIR}/DesktopUiConfig.cmake INSTALL_DESTINATION ${package_folder})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/DesktopUiConfigVersion.cmake
    VERSION ${DESKTOPUI_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/DesktopUiConfig.cmake
    ${CMAKE_CURRENT_BINARY_DIR}/DesktopUiConfigVersion.cmake
    ${CMAKE_CURRENT_SOURCE_DIR}/program/DesktopUiProgram.cmake
    ${CMAKE_CURRENT_SOURCE_DIR}/program/DesktopUiProgramTexts.cmake
    ${CMAKE_CURRENT_SOURCE_DIR}/program/program.desktop.in
    ${CMAKE_CURRENT_SOURCE_DIR}/program/program.metainfo.xml.in
    DESTINATION ${package_folder} COMPONENT Development)

