# SPDX-License-Identifier: MIT
# What a program written against the class library needs to be built: its stored layout
# and window icon embedded, its reverse-DNS id, its menu entry and metainfo. Read by the
# library's CMake package and by the tree it is built in.
include_guard(GLOBAL)
include(GNUInstallDirs)
# Where the templates are, for the functions wherever they are called.
set(DESKTOPUI_PROGRAM_FILES ${CMAKE_CURRENT_LIST_DIR} CACHE INTERNAL "")

# Resources in rcc's first format, which records no file times: a checkout's or a
# build's times would make the programs differ. Uncompressed, as that format has no
# zstd; the programs read them in place.
set(DESKTOPUI_RCC_OPTIONS --format-version 1 --no-compress CACHE INTERNAL "")

# desktopui_add_window_icon(TARGET SVG PREFIX): embeds the icon drawn from SVG at the
# sizes a window carries, as PREFIX/<size>.argb, so that a start reads the pixels in
# place, with neither Qt's SVG plugin loaded nor anything drawn.
function(desktopui_add_window_icon target svg prefix)
    get_filename_component(svg ${svg} ABSOLUTE)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/${target}_window_icon)
    set(drawn)
    # The sizes Qt's X11 platform gives a window whose icon has no sizes of its own.
    set(sizes 16 32 64 128)
    foreach(size ${sizes})
        list(APPEND drawn ${folder}/${size}.argb)
    endforeach()
    add_custom_command(OUTPUT ${drawn}
        COMMAND DesktopUi::draw_window_icon ${svg} ${folder} ${sizes}
        DEPENDS DesktopUi::draw_window_icon ${svg} VERBATIM)
    qt_add_resources(${target} ${target}_icon PREFIX ${prefix} BASE ${folder} FILES ${drawn}
        OPTIONS ${DESKTOPUI_RCC_OPTIONS})
endfunction()

# desktopui_add_program(NAME ID <reverse-DNS id> ICON <svg> LAYOUT <json>
#     WINDOW <sources of the window class...> MAIN <source of main>
#     [TITLE <menu name> SUMMARY <one line> DESCRIPTION <paragraph> DEVELOPER <name>
#      CATEGORIES <menu categories...> KEYWORDS <search words...> HOMEPAGE <url>
#      RELEASE_DATE <YYYY-MM-DD>])
#
# The window class goes into the static library NAME_window with the layout, as the
# resource ":/NAME/<file name of LAYOUT>", and the window icon; the program NAME links it
# and gets its id as DESKTOP_ENTRY, for RunProgram: the windows' class on X11, their
# application id on Wayland, the icon. With a TITLE, the menu entry <id>.desktop and the
# metainfo <id>.metainfo.xml are written too. All of it is installed, with the SVG icon.
function(desktopui_add_program name)
    # The install folders as the caller's project sets them, defaults included: where
    # it never included GNUInstallDirs, its cache entries alone would be empty.
    include(GNUInstallDirs)
    cmake_parse_arguments(PARSE_ARGV 1 ARG ""
        "ID;ICON;LAYOUT;TITLE;SUMMARY;DESCRIPTION;DEVELOPER;HOMEPAGE;RELEASE_DATE"
        "WINDOW;MAIN;CATEGORIES;KEYWORDS")
    foreach(required ID ICON LAYOUT WINDOW MAIN)
        if(NOT ARG_${required})
            message(FATAL_ERROR "desktopui_add_program(${name}): ${required} is missing")
        endif()
    endforeach()
    set(id ${ARG_ID})
    add_library(${name}_window STATIC ${ARG_WINDOW})
    target_link_libraries(${name}_window PUBLIC DesktopUi::ui)
    qt_add_resources(${name}_window ${name}_layout PREFIX /${name} FILES ${ARG_LAYOUT}
        OPTIONS ${DESKTOPUI_RCC_OPTIONS})
    desktopui_add_window_icon(${name}_window ${ARG_ICON} /${id}/icon)
    add_executable(${name} ${ARG_MAIN})
    target_compile_definitions(${name} PRIVATE DESKTOP_ENTRY="${id}")
    target_link_libraries(${name} PRIVATE ${name}_window)
    install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${ARG_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${id}.svg)
    if(NOT ARG_TITLE)
        return()
    endif()

    # The templates' fields.
    set(PROGRAM ${name})
    set(ID ${id})
    set(TITLE ${ARG_TITLE})
    set(SUMMARY ${ARG_SUMMARY})
    set(DESCRIPTION ${ARG_DESCRIPTION})
    set(DEVELOPER ${ARG_DEVELOPER})
    set(RELEASE_DATE ${ARG_RELEASE_DATE})
    # The developer's id is the domain the program's id is in.
    string(REGEX REPLACE "\\.[^.]*$" "" DEVELOPER_ID ${id})
    list(JOIN ARG_CATEGORIES ";" CATEGORIES)
    list(JOIN ARG_KEYWORDS ";" KEYWORDS)
    set(HOMEPAGE_TAG "")
    if(ARG_HOMEPAGE)
        set(HOMEPAGE_TAG "\n  <url type=\"homepage\">${ARG_HOMEPAGE}</url>")
    endif()
    set(CATEGORY_TAGS "")
    foreach(category ${ARG_CATEGORIES})
        string(APPEND CATEGORY_TAGS "\n    <category>${category}</category>")
    endforeach()
    set(KEYWORD_TAGS "")
    foreach(keyword ${ARG_KEYWORDS})
        string(APPEND KEYWORD_TAGS "\n    <keyword>${keyword}</keyword>")
    endforeach()
    set(RELEASE_TAG "")
    if(ARG_RELEASE_DATE)
        set(RELEASE_TAG "\n  <releases>\n    <release version=\"${PROJECT_VERSION}\" date=\"${ARG_RELEASE_DATE}\"/>\n  </releases>")
    endif()
    set(out ${CMAKE_CURRENT_BINARY_DIR})
    configure_file(${DESKTOPUI_PROGRAM_FILES}/program.desktop.in ${out}/${id}.desktop @ONLY)
    configure_file(${DESKTOPUI_PROGRAM_FILES}/program.metainfo.xml.in ${out}/${id}.metainfo.xml @ONLY)
    install(FILES ${out}/${id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${out}/${id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endfunction()
