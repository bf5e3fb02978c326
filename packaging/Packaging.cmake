# SPDX-License-Identifier: MIT
# What a distribution needs beside the programs: menu entries, AppStream metainfo,
# manual pages, the copyright file, the changelog and the Debian package itself.
include(GNUInstallDirs)

# What whoever publishes the programs sets, one setting each: the reverse-DNS domain of
# the programs' ids (the desktop entries' and the metainfo's file names, the windows'
# class on X11 and their application id on Wayland), the package's maintainer and the
# project's web page. The maintainer's default is in the ".invalid" domain, which no mail
# reaches; without a web page the package and the metainfo name none.
set(APP_ID_DOMAIN de.kleineprogramme CACHE STRING "Reverse-DNS domain of the programs' ids")
set(MAINTAINER "Entwicklerteam der kleinen Programme <maintainer@kleine-programme.invalid>"
    CACHE STRING "The package's maintainer: Name <address>")
set(HOMEPAGE "" CACHE STRING "The project's web page, if it has one")
set(PACKAGE_NAME kleine-programme)
set(DEVELOPER "Das Entwicklerteam der kleinen Programme")
# The day this version was released, for the metainfo, the manual pages and the changelog.
set(RELEASE_DATE 2026-12-15)
set(RELEASE_DATE_RFC2822 "Tue, 15 Dec 2026 12:00:00 +0000")
set(RELEASE_EPOCH 1797336000)
set(packaging ${CMAKE_CURRENT_LIST_DIR})

# Gzips a file the way Debian wants it: best compression, no name or time stamp.
function(add_gzipped target source output)
    add_custom_command(OUTPUT ${output}
        COMMAND gzip -9nc ${source} > ${output}
        DEPENDS ${source} VERBATIM)
    target_sources(${target} PRIVATE ${output})
endfunction()

# The program's texts, as add_program takes them after the program's name: TITLE,
# SUMMARY and DESCRIPTION in German, SUMMARY_EN and DESCRIPTION_EN in English, and the
# menu entry's CATEGORIES and KEYWORDS. Read into ARG_*, semicolons in texts kept.
macro(parse_program_texts)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "TITLE;SUMMARY;SUMMARY_EN;DESCRIPTION;DESCRIPTION_EN"
        "CATEGORIES;KEYWORDS")
endmacro()

# The icon drawn from SVG as PNGs for the icon theme, beside the SVG: 48 pixels, the
# size every theme falls back to, and 64 and 128, the sizes software centres show.
function(add_theme_icons target svg id)
    get_filename_component(svg ${svg} ABSOLUTE)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/${target}_theme_icons)
    set(sizes 48 64 128)
    set(drawn)
    foreach(size ${sizes})
        list(APPEND drawn ${folder}/${size}.png)
    endforeach()
    add_custom_command(OUTPUT ${drawn}
        COMMAND DesktopUi::draw_window_icon --png ${svg} ${folder} ${sizes}
        DEPENDS DesktopUi::draw_window_icon ${svg} VERBATIM)
    add_custom_target(${target}_theme_icons ALL DEPENDS ${drawn})
    foreach(size ${sizes})
        install(FILES ${folder}/${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${id}.png)
    endforeach()
endfunction()

# The program's manual pages (German and English) and theme icons, from the
# texts parse_program_texts read in the calling function.
function(add_program_files name id)
    set(PROGRAM ${name})
    set(SUMMARY ${ARG_SUMMARY})
    set(SUMMARY_EN ${ARG_SUMMARY_EN})
    set(DESCRIPTION ${ARG_DESCRIPTION})
    set(DESCRIPTION_EN ${ARG_DESCRIPTION_EN})
    string(TOUPPER ${name} PROGRAM_UPPER)
    set(SEE_ALSO ${PROGRAMS})
    list(REMOVE_ITEM SEE_ALSO ${name})
    list(TRANSFORM SEE_ALSO PREPEND ".BR ")
    list(TRANSFORM SEE_ALSO APPEND " (1),")
    list(JOIN SEE_ALSO "\n" SEE_ALSO)

    set(out ${CMAKE_CURRENT_BINARY_DIR})
    configure_file(${packaging}/program.1.in ${out}/man/${name}.1 @ONLY)
    configure_file(${packaging}/program.de.1.in ${out}/man/de/${name}.1 @ONLY)
    add_custom_target(${name}_manual ALL)
    add_gzipped(${name}_manual ${out}/man/${name}.1 ${out}/man/${name}.1.gz)
    add_gzipped(${name}_manual ${out}/man/de/${name}.1 ${out}/man/de/${name}.1.gz)

    add_theme_icons(${name} ${CMAKE_CURRENT_SOURCE_DIR}/${name}.svg ${id})
    # Stripped (cpack, install --strip) as dh_strip strips: the compiler's notes go too.
    install(CODE "if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${name}\" COMMAND_ERROR_IS_FATAL ANY)
    endif()")
    install(FILES ${out}/man/${name}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${out}/man/de/${name}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man1)
endfunction()

# Each package's copyright file and changelog, in its folder under /usr/share/doc.
function(add_package_documents package component entry)
    set(docdir ${CMAKE_INSTALL_DATADIR}/doc/${package})
    install(FILES ${packaging}/copyright DESTINATION ${docdir} COMPONENT ${component})
    set(CHANGELOG_PACKAGE ${package})
    set(CHANGELOG_ENTRY ${entry})
    set(changelog ${CMAKE_CURRENT_BINARY_DIR}/packaging/${package}/changelog)
    configure_file(${packaging}/changelog.in ${changelog} @ONLY)
    add_custom_target(${package}_changelog ALL)
    add_gzipped(${package}_changelog ${changelog} ${changelog}.gz)
    install(FILES ${changelog}.gz DESTINATION ${docdir} COMPONENT ${component})
endfunction()
add_package_documents(${PACKAGE_NAME} Programs "The four programs on Debian 12 and 13, with manual pages, AppStream
    metainfo and a licence.")
set(DEV_PACKAGE_NAME libdesktopui-dev)
add_package_documents(${DEV_PACKAGE_NAME} Development "The desktop class library the four programs are written against: its
    headers, static library, CMake package and an example program.")
# The guide to a program of one's own and the layouts' reference, with the example.
install(FILES ${PROJECT_SOURCE_DIR}/doc/layout-format.md ${PROJECT_SOURCE_DIR}/doc/first-program.md
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${DEV_PACKAGE_NAME} COMPONENT Development OPTIONAL)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ampel
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${DEV_PACKAGE_NAME}/examples COMPONENT Development)

set(CPACK_GENERATOR DEB)
# Two packages: the programs, and the library for whoever writes a program of their own.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL Programs Development)
set(CPACK_PACKAGE_NAME ${PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${MAINTAINER})
if(HOMEPAGE)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${HOMEPAGE})
endif()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Each package's summary, then its description. (CPack puts a summary of the whole
# project before each package's description: there is none.)
file(READ ${packaging}/description description)
string(STRIP "${description}" description)

set(CPACK_DEBIAN_PROGRAMS_PACKAGE_NAME ${PACKAGE_NAME})
set(CPACK_DEBIAN_PROGRAMS_DESCRIPTION "Lottotipp, Stabduell, Formenwechsel und Farbklick\n${description}")
# Two of the four are games, two are exercises: none belongs in /usr/games.
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SECTION x11)
# The faces drawn in place of the stored one, the narrow one in a package of its own
# from Debian 13 on, where fonts-liberation is 2.x.
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_DEPENDS "fonts-liberation, fonts-liberation-sans-narrow | fonts-liberation (<< 1:2)")
# Qt's German texts for the text boxes' menu; without them it is in English.
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# Native windows on a Wayland desktop that has no X server.
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SUGGESTS "qt6-wayland")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME ${DEV_PACKAGE_NAME})
file(READ ${packaging}/description-dev description)
string(STRIP "${description}" description)
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "desktop class library over Qt 6 Widgets (development files)\n${description}")
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
# What a program built against the library needs: the headers and CMake packages of
# Qt's widgets, fontconfig and xkbcommon, and before Qt 6.5 Qt's private Gui module.
set(dev_depends "qt6-base-dev, libfontconfig-dev, libxkbcommon-dev")
if(Qt6Gui_VERSION VERSION_LESS 6.5)
    string(APPEND dev_depends ", qt6-base-private-dev")
endif()
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS ${dev_depends})
configure_file(${packaging}/CPackProjectConfig.cmake.in ${CMAKE_CURRENT_BINARY_DIR}/packaging/CPackProjectConfig.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/packaging/CPackProjectConfig.cmake)
include(CPack)
