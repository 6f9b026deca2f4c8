# Installs the build into a scratch prefix and runs the installed game there, far from the build
# folder: it must find its resources in <prefix>/share/orlumet, and the desktop files must validate.
# cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -DVERSION=... -DICON_SCRIPT=... -DDESKTOP_FILE_VALIDATE=...
#       -DAPPSTREAMCLI=... -P CheckInstall.cmake
cmake_minimum_required(VERSION 3.25)

function(run expected)
    execute_process(COMMAND ${ARGN} WORKING_DIRECTORY "${PREFIX}" RESULT_VARIABLE status OUTPUT_VARIABLE out
                    ERROR_VARIABLE out)
    if(NOT status EQUAL expected)
        string(REPLACE ";" " " command "${ARGN}")
        message(FATAL_ERROR "${command}: exit status ${status}, expected ${expected}\n${out}")
    endif()
endfunction()

function(expect_file path)
    if(NOT EXISTS "${PREFIX}/${path}")
        message(FATAL_ERROR "The install lacks ${path}")
    endif()
endfunction()

foreach(tool IN ITEMS DESKTOP_FILE_VALIDATE APPSTREAMCLI)
    if(NOT EXISTS "${${tool}}")
        message(FATAL_ERROR "${tool} is not installed: run scripts/install-deps")
    endif()
endforeach()

file(REMOVE_RECURSE "${PREFIX}")
file(MAKE_DIRECTORY "${PREFIX}")
run(0 "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}")

set(game "${PREFIX}/bin/orlumet")
set(data "${PREFIX}/scratch-data")
run(0 "${game}" data check --data-dir "${data}")
run(0 "${game}" --headless --frames 30 --scene 3 --screenshot "${PREFIX}/frame.png" --data-dir "${data}")
expect_file(frame.png)
execute_process(COMMAND "${game}" --version OUTPUT_VARIABLE version OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT version STREQUAL "orlumet ${VERSION}")
    message(FATAL_ERROR "orlumet --version says \"${version}\", expected \"orlumet ${VERSION}\"")
endif()

run(0 "${DESKTOP_FILE_VALIDATE}" "${PREFIX}/share/applications/${APP_ID}.desktop")
run(0 "${APPSTREAMCLI}" validate --no-net "${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml")
run(0 "${APPSTREAMCLI}" validate-tree --no-net "${PREFIX}")
file(STRINGS "${ICON_SCRIPT}" icon_lines REGEX "^icon [0-9]+ ")
foreach(line IN LISTS icon_lines)
    string(REGEX MATCH "[0-9]+" size "${line}")
    expect_file("share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
endforeach()
expect_file(share/man/man6/orlumet.6)
expect_file(share/doc/orlumet/copyright)
# Every screenshot the AppStream data names was taken and installed.
file(STRINGS "${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml" images REGEX "<image>")
foreach(image IN LISTS images)
    string(REGEX MATCH "[^/]+\\.png" name "${image}")
    expect_file("share/doc/orlumet/screenshots/${name}")
endforeach()

# The game read the install's own resources: without them it has none, whatever lies near.
file(RENAME "${PREFIX}/share/orlumet" "${PREFIX}/share/orlumet-moved")
run(2 "${game}" data check --data-dir "${data}")

file(REMOVE_RECURSE "${PREFIX}")
