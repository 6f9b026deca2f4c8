# The install (cmake --install, make install, make deb) lays the game out as Linux desktops expect:
# bin/orlumet, its resources in share/orlumet (found from bin/ by the program itself), the menu
# entry, icons, AppStream data, the manual page and the licences. Everything named by the desktop
# carries the reverse-DNS id of the build settings.
include(GNUInstallDirs)

set(ORLUMET_DIST_DIR "${CMAKE_BINARY_DIR}/dist")

install(TARGETS orlumet RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${ORLUMET_RES_DIR}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/orlumet")

# The icon sizes are the ones the drawing script renders.
file(STRINGS "${CMAKE_SOURCE_DIR}/assets/art/90_app_icon.txt" icon_lines REGEX "^icon [0-9]+ ")
foreach(line IN LISTS icon_lines)
    string(REGEX MATCH "[0-9]+" size "${line}")
    install(FILES "${ORLUMET_RES_DIR}/icons/${size}.png" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
            RENAME "${ORLUMET_APP_ID}.png")
endforeach()

configure_file("${CMAKE_SOURCE_DIR}/dist/orlumet.desktop.in" "${ORLUMET_DIST_DIR}/${ORLUMET_APP_ID}.desktop" @ONLY)
install(FILES "${ORLUMET_DIST_DIR}/${ORLUMET_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")

# Screenshots for the AppStream data, taken by the game's own headless command: name, scene, frames,
# caption. AppStream wants web addresses: the pictures go into the documentation, and the data names
# where the maker publishes them.
set(ORLUMET_SCREENSHOTS
    "title|0|90|The title screen"
    "interview|1|600|The opening story before the job interview"
    "office|3|240|The office, from the intern's desk to the president's")
set(ORLUMET_SCREENSHOTS_XML "")
set(screenshot_files "")
foreach(shot IN LISTS ORLUMET_SCREENSHOTS)
    string(REPLACE "|" ";" shot "${shot}")
    list(GET shot 0 name)
    list(GET shot 1 scene)
    list(GET shot 2 frames)
    list(GET shot 3 caption)
    set(png "${ORLUMET_DIST_DIR}/screenshots/${name}.png")
    set(data "${ORLUMET_DIST_DIR}/screenshots/data-${name}")
    add_custom_command(
        OUTPUT "${png}"
        COMMAND ${CMAKE_COMMAND} -E rm -rf "${data}"
        COMMAND orlumet --headless --frames ${frames} --scene ${scene} --screenshot "${png}" --data-dir "${data}"
                --lang en
        COMMAND ${CMAKE_COMMAND} -E rm -rf "${data}"
        DEPENDS orlumet "${ORLUMET_DATA_STAMP}" "${CMAKE_BINARY_DIR}/art.stamp"
        COMMENT "Taking the screenshot ${name}.png"
        VERBATIM)
    list(APPEND screenshot_files "${png}")
    if(ORLUMET_SCREENSHOTS_XML STREQUAL "")
        set(type " type=\"default\"")
    else()
        set(type "")
    endif()
    string(APPEND ORLUMET_SCREENSHOTS_XML "    <screenshot${type}>\n      <caption>${caption}</caption>\n"
                  "      <image>${ORLUMET_SCREENSHOT_URL}/${name}.png</image>\n    </screenshot>\n")
endforeach()
add_custom_target(orlumet_screenshots ALL DEPENDS ${screenshot_files})
install(FILES ${screenshot_files} DESTINATION "${CMAKE_INSTALL_DOCDIR}/screenshots")

configure_file("${CMAKE_SOURCE_DIR}/dist/orlumet.metainfo.xml.in" "${ORLUMET_DIST_DIR}/${ORLUMET_APP_ID}.metainfo.xml"
               @ONLY)
install(FILES "${ORLUMET_DIST_DIR}/${ORLUMET_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# orlumet(6), made from the program's own help text.
set(man "${ORLUMET_DIST_DIR}/orlumet.6")
add_custom_command(
    OUTPUT "${man}"
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:orlumet> -DOUT=${man} -DDATE=${ORLUMET_RELEASE_DATE} -P "${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake"
    DEPENDS orlumet "${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake"
    COMMENT "Writing the manual page orlumet.6"
    VERBATIM)
add_custom_target(orlumet_manual ALL DEPENDS "${man}")
install(FILES "${man}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")

# The licences: ours, and those of the works the program carries (the font, the header-only
# libraries compiled into it). Debian's copyright files hold the libraries' texts.
get_filename_component(font_dir "${ORLUMET_FONT_FILE}" DIRECTORY)
find_file(ORLUMET_FONT_LICENCE NAMES LICENSE.txt copyright PATHS "${font_dir}" /usr/share/doc/fonts-nanum NO_DEFAULT_PATH)
install(FILES "${CMAKE_SOURCE_DIR}/dist/copyright" DESTINATION "${CMAKE_INSTALL_DOCDIR}")
foreach(licence IN ITEMS "font-licence.txt|${ORLUMET_FONT_LICENCE}"
                         "nlohmann-json.txt|/usr/share/doc/nlohmann-json3-dev/copyright"
                         "CLI11.txt|/usr/share/doc/libcli11-dev/copyright")
    string(REPLACE "|" ";" licence "${licence}")
    list(GET licence 0 name)
    list(GET licence 1 file)
    if(EXISTS "${file}")
        install(FILES "${file}" DESTINATION "${CMAKE_INSTALL_DOCDIR}" RENAME "${name}")
    else()
        message(WARNING "The licence ${name} is not found (${file}): run scripts/install-deps.")
    endif()
endforeach()

# make deb: a Debian package of the install, depending on the packages of the libraries it links.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orlumet)
set(CPACK_PACKAGE_VERSION "${ORLUMET_VERSION}")
set(CPACK_PACKAGE_VENDOR Zorvane)
set(CPACK_PACKAGE_CONTACT "Zorvane <${ORLUMET_CONTACT_MAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "office-career game with pixel art")
set(CPACK_PACKAGE_DESCRIPTION "A portrait, one-finger office-career game: pass the interview, tap your desk to \
clear work, and climb twelve ranks from intern to president.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ORLUMET_STORE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
