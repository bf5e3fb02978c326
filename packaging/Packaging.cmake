# SPDX-License-Identifier: MIT
# What a distribution takes from the build beside the programs: menu entries, AppStream
# metainfo, manual pages and theme icons. The Debian package itself is debian/'s.
include(GNUInstallDirs)

# What whoever publishes the programs sets, one setting each: the reverse-DNS domain of
# the programs' ids (the desktop entries' and the metainfo's file names, the windows'
# class on X11 and their application id on Wayland) and the project's web page; without
# one the metainfo names none.
set(APP_ID_DOMAIN de.kleineprogramme CACHE STRING "Reverse-DNS domain of the programs' ids")
set(HOMEPAGE "" CACHE STRING "The project's web page, if it has one")
set(PACKAGE_NAME kleine-programme)
set(DEVELOPER "Das Entwicklerteam der kleinen Programme")
# The day this version was released, for the metainfo and the manual pages.
set(RELEASE_DATE 2026-12-15)
set(packaging ${CMAKE_CURRENT_LIST_DIR})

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

    add_theme_icons(${name} ${CMAKE_CURRENT_SOURCE_DIR}/${name}.svg ${id})
    install(FILES ${out}/man/${name}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${out}/man/de/${name}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man1)
endfunction()

set(DEV_PACKAGE_NAME libdesktopui-dev)
# The guide to a program of one's own and the layouts' reference, with the example.
install(FILES ${PROJECT_SOURCE_DIR}/doc/layout-format.md ${PROJECT_SOURCE_DIR}/doc/first-program.md
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${DEV_PACKAGE_NAME} COMPONENT Development OPTIONAL)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ampel
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${DEV_PACKAGE_NAME}/examples COMPONENT Development)
