# SPDX-License-Identifier: MIT
# What a program written against the class library needs to be built: its stored layout
# and window icon embedded, its reverse-DNS id, its menu entry and metainfo. Read by the
# library's CMake package and by the tree it is built in.
include_guard(GLOBAL)
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/DesktopUiProgramTexts.cmake)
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

# Embeds language as the resource ":/desktopui/language", which the library reads at
# start for the language of its own texts (ProgramLanguage), into target and so into
# whatever links it.
function(_desktopui_embed_language target language)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/${target}_language)
    # Written only when it changes, so that a configure rebuilds nothing.
    file(CONFIGURE OUTPUT ${folder}/language CONTENT "${language}")
    qt_add_resources(${target} ${target}_language PREFIX /desktopui BASE ${folder} FILES ${folder}/language
        OPTIONS ${DESKTOPUI_RCC_OPTIONS})
endfunction()

# desktopui_add_program(NAME ID <reverse-DNS id> ICON <svg> LAYOUT <json>
#     WINDOW <sources of the window class...> MAIN <source of main> [LANGUAGE <tag>]
#     [TITLE <menu name> SUMMARY <one line> DESCRIPTION <paragraph> DEVELOPER <name>
#      CATEGORIES <menu categories...> KEYWORDS <search words...> HOMEPAGE <url>
#      RELEASE_DATE <YYYY-MM-DD> LICENSE <SPDX expression> METADATA_LICENSE <SPDX id>])
#
# The layout is read by the library's reader while the program is built, which fails the
# build at the layout's line and column where a start would fail, and its binding to the
# window class, with what the reader read compiled in, is written as <file name of
# LAYOUT less .json>Layout.h for the window's sources to include (doc/layout-format.md);
# the program's start reads no layout. The window class goes into the static library
# NAME_window with the layout, as the resource ":/NAME/<file name of LAYOUT>" (for
# whoever reads the file itself, as the tests do), the window icon and the LANGUAGE the
# library's own texts follow (Qt's in the text boxes' menus, the screen reader's words
# for fills): a primary language tag such as de; English (en) unless given. The program NAME links it
# and gets its id as DESKTOP_ENTRY, for RunProgram: the windows' class on X11, their
# application id on Wayland, the icon. With a TITLE (which needs a SUMMARY and a
# DESCRIPTION), the menu entry <id>.desktop and the metainfo <id>.metainfo.xml are
# written too: the metainfo names the program's LICENSE (none without one) and its own
# licence, METADATA_LICENSE (FSFAP unless given). All of it is installed, with the SVG
# icon. Each argument is checked here, and refused with a line that says what it may be.
function(desktopui_add_program name)
    # The install folders as the caller's project sets them, defaults included: where
    # it never included GNUInstallDirs, its cache entries alone would be empty.
    include(GNUInstallDirs)
    cmake_parse_arguments(PARSE_ARGV 1 ARG ""
        "ID;ICON;LAYOUT;LANGUAGE;TITLE;SUMMARY;DESCRIPTION;DEVELOPER;HOMEPAGE;RELEASE_DATE;LICENSE;METADATA_LICENSE"
        "WINDOW;MAIN;CATEGORIES;KEYWORDS")
    _desktopui_check_program_arguments(${name})
    # Qt's tools as targets of the caller's folder: a project that adds the library's
    # folder sees none of the targets found there, and qt_add_resources would embed nothing.
    if(NOT TARGET Qt6::Core)
        find_package(Qt6 REQUIRED COMPONENTS Core)
    endif()
    set(id ${ARG_ID})
    add_library(${name}_window STATIC ${ARG_WINDOW})
    target_link_libraries(${name}_window PUBLIC DesktopUi::ui)
    _desktopui_bind_layout(${name})
    # ":/NAME/<file name>" wherever the file lies (in a subfolder, by a whole path), so
    # that neither the folder nor the build machine's path goes into the program.
    get_filename_component(layout_name ${ARG_LAYOUT} NAME)
    set_source_files_properties(${ARG_LAYOUT} PROPERTIES QT_RESOURCE_ALIAS ${layout_name})
    qt_add_resources(${name}_window ${name}_layout PREFIX /${name} FILES ${ARG_LAYOUT}
        OPTIONS ${DESKTOPUI_RCC_OPTIONS})
    if(NOT DEFINED ARG_LANGUAGE)
        set(ARG_LANGUAGE en)
    endif()
    _desktopui_embed_language(${name}_window ${ARG_LANGUAGE})
    desktopui_add_window_icon(${name}_window ${ARG_ICON} /${id}/icon)
    add_executable(${name} ${ARG_MAIN})
    target_compile_definitions(${name} PRIVATE DESKTOP_ENTRY="${id}")
    target_link_libraries(${name} PRIVATE ${name}_window)
    install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${ARG_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${id}.svg)
    if(NOT DEFINED ARG_TITLE)
        return()
    endif()
    _desktopui_write_program_entry(${name} ${id})
    set(out ${CMAKE_CURRENT_BINARY_DIR})
    install(FILES ${out}/${id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${out}/${id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endfunction()

# The layout ARG_LAYOUT read while NAME_window is built, by the library's own reader: a
# layout a start would refuse fails the build with the reader's line, at its line and
# column; otherwise its binding to the window class, <layout>Layout.h, is written for the
# window's sources to include, and the window's headers are searched for fields the
# layout lacks.
function(_desktopui_bind_layout name)
    get_filename_component(layout ${ARG_LAYOUT} ABSOLUTE)
    get_filename_component(layout_name ${ARG_LAYOUT} NAME)
    get_filename_component(stem ${ARG_LAYOUT} NAME_WLE)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/${name}_binding)
    set(binding ${folder}/${stem}Layout.h)
    set(headers)
    foreach(source ${ARG_WINDOW})
        if(source MATCHES "\\.h$")
            get_filename_component(source ${source} ABSOLUTE)
            list(APPEND headers ${source})
        endif()
    endforeach()
    file(MAKE_DIRECTORY ${folder})
    add_custom_command(OUTPUT ${binding}
        COMMAND DesktopUi::bind_layout ${layout} :/${name}/${layout_name} ${binding} ${headers}
        DEPENDS DesktopUi::bind_layout ${layout} ${headers}
        COMMENT "Checking the layout ${layout_name} of ${name}" VERBATIM)
    target_sources(${name}_window PRIVATE ${binding})
    target_include_directories(${name}_window PRIVATE ${folder})
endfunction()

# The menu entry and the metainfo of the program name with id, from the texts read
# into ARG_* in the caller, each escaped for its file; an element or key whose text is
# not given is left out.
function(_desktopui_write_program_entry name id)
    set(PROGRAM ${name})
    set(ID ${id})
    if(NOT DEFINED ARG_METADATA_LICENSE)
        set(ARG_METADATA_LICENSE FSFAP)
    endif()
    set(METADATA_LICENSE ${ARG_METADATA_LICENSE})
    set(PROJECT_LICENSE_TAG "")
    if(DEFINED ARG_LICENSE)
        _desktopui_xml("${ARG_LICENSE}" license)
        set(PROJECT_LICENSE_TAG "\n  <project_license>${license}</project_license>")
    endif()
    foreach(text TITLE SUMMARY DESCRIPTION)
        _desktopui_xml("${ARG_${text}}" ${text})
        _desktopui_desktop_value("${ARG_${text}}" DESKTOP_${text})
    endforeach()
    set(HOMEPAGE_TAG "")
    if(DEFINED ARG_HOMEPAGE)
        _desktopui_xml("${ARG_HOMEPAGE}" homepage)
        set(HOMEPAGE_TAG "\n  <url type=\"homepage\">${homepage}</url>")
    endif()
    set(DEVELOPER_TAG "")
    if(DEFINED ARG_DEVELOPER)
        # The developer's id is the domain the program's id is in.
        string(REGEX REPLACE "\\.[^.]*$" "" developer_id ${id})
        _desktopui_xml("${ARG_DEVELOPER}" developer)
        set(DEVELOPER_TAG "\n  <developer id=\"${developer_id}\">\n    <name>${developer}</name>\n  </developer>")
    endif()
    set(CATEGORY_TAGS "")
    set(CATEGORIES_KEY "")
    if(NOT "${ARG_CATEGORIES}" STREQUAL "")
        foreach(category IN LISTS ARG_CATEGORIES)
            string(APPEND CATEGORY_TAGS "\n    <category>${category}</category>")
            string(APPEND CATEGORIES_KEY "${category};")
        endforeach()
        set(CATEGORY_TAGS "\n  <categories>${CATEGORY_TAGS}\n  </categories>")
        set(CATEGORIES_KEY "\nCategories=${CATEGORIES_KEY}")
    endif()
    set(KEYWORD_TAGS "")
    set(KEYWORDS_KEY "")
    if(NOT "${ARG_KEYWORDS}" STREQUAL "")
        foreach(keyword IN LISTS ARG_KEYWORDS)
            _desktopui_xml("${keyword}" xml)
            _desktopui_desktop_value("${keyword}" value LIST)
            string(APPEND KEYWORD_TAGS "\n    <keyword>${xml}</keyword>")
            string(APPEND KEYWORDS_KEY "${value};")
        endforeach()
        set(KEYWORD_TAGS "\n  <keywords>${KEYWORD_TAGS}\n  </keywords>")
        set(KEYWORDS_KEY "\nKeywords=${KEYWORDS_KEY}")
    endif()
    set(RELEASE_TAG "")
    if(DEFINED ARG_RELEASE_DATE)
        _desktopui_xml("${PROJECT_VERSION}" version)
        set(RELEASE_TAG "\n  <releases>\n    <release version=\"${version}\" date=\"${ARG_RELEASE_DATE}\"/>\n  </releases>")
    endif()
    set(out ${CMAKE_CURRENT_BINARY_DIR})
    configure_file(${DESKTOPUI_PROGRAM_FILES}/program.desktop.in ${out}/${id}.desktop @ONLY)
    configure_file(${DESKTOPUI_PROGRAM_FILES}/program.metainfo.xml.in ${out}/${id}.metainfo.xml @ONLY)
endfunction()
