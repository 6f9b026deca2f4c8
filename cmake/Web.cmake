# The browser build (make web, the web preset, emcmake): the game as WebAssembly in a page.
# Its libraries come from scripts/install-web-deps; its resources from a desktop build's res/,
# with the music as Ogg Vorbis. The page goes to ORLUMET_WEB_SITE.

set(ORLUMET_WEB_DEPS "" CACHE PATH "The libraries built for WebAssembly (scripts/install-web-deps --prefix)")
set(ORLUMET_HOST_RES "${CMAKE_SOURCE_DIR}/build/dev/res" CACHE PATH "The res/ folder of a desktop build")
set(ORLUMET_WEB_SITE "${CMAKE_SOURCE_DIR}/build/web" CACHE PATH "Where the page and the game go")
if(NOT EXISTS "${ORLUMET_WEB_DEPS}/done")
    message(FATAL_ERROR "No libraries for WebAssembly in '${ORLUMET_WEB_DEPS}': run scripts/install-web-deps")
endif()

# The libraries under the names the desktop build finds them by.
function(orlumet_web_library target file)
    add_library(${target} STATIC IMPORTED GLOBAL)
    set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${ORLUMET_WEB_DEPS}/lib/${file}"
        INTERFACE_INCLUDE_DIRECTORIES "${ORLUMET_WEB_DEPS}/include;${ORLUMET_WEB_DEPS}/include/SDL2"
        INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()
orlumet_web_library(SDL2::SDL2 libSDL2.a)
orlumet_web_library(freetype libfreetype.a)
orlumet_web_library(SDL2_image::SDL2_image libSDL2_image.a SDL2::SDL2)
orlumet_web_library(SDL2_ttf::SDL2_ttf libSDL2_ttf.a freetype SDL2::SDL2)
orlumet_web_library(SDL2_mixer::SDL2_mixer libSDL2_mixer.a SDL2::SDL2)
orlumet_web_library(SQLite::SQLite3 libsqlite3.a)
orlumet_web_library(PkgConfig::NETTLE libnettle.a)
orlumet_web_library(pugixml::pugixml libpugixml.a)
foreach(target IN ITEMS nlohmann_json::nlohmann_json CLI11::CLI11)
    add_library(${target} INTERFACE IMPORTED GLOBAL)
    set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${ORLUMET_WEB_DEPS}/include-host")
endforeach()
# The desktop finds these two among the system's headers, where any target may include them.
target_include_directories(orlumet_options SYSTEM INTERFACE "${ORLUMET_WEB_DEPS}/include-host")
# The browser shows notifications itself.
add_library(PkgConfig::LIBNOTIFY INTERFACE IMPORTED GLOBAL)
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

# Floating-point std::to_chars and std::from_chars and the C++20 names of the coroutine types,
# which the browser's C++ library lacks.
target_compile_options(orlumet_options INTERFACE
    "SHELL:$<$<COMPILE_LANGUAGE:CXX>:-include ${CMAKE_SOURCE_DIR}/src/engine/web/FloatCharConv.h>"
    "SHELL:$<$<COMPILE_LANGUAGE:CXX>:-isystem ${CMAKE_SOURCE_DIR}/src/engine/web/include>")
# The game's scenes register themselves from files nothing refers to: the app links them whole.
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
# What only a desktop has; engine/web holds the browser's twins.
set(ORLUMET_DESKTOP_ONLY_SOURCES "/engine/services/(DesktopFileExchange|LibnotifyNotifier|ProcessRunner|SystemdUserTimers)\\.cpp$")
add_subdirectory(src)

# The resources as the desktop build makes them, the music compressed.
find_program(ORLUMET_OGGENC oggenc REQUIRED)
find_program(ORLUMET_PYFTSUBSET pyftsubset REQUIRED)
set(ORLUMET_WEB_RES "${CMAKE_BINARY_DIR}/res")
set(ORLUMET_WEB_RES_STAMP "${CMAKE_BINARY_DIR}/res.stamp")
file(GLOB_RECURSE ORLUMET_HOST_RES_FILES CONFIGURE_DEPENDS "${ORLUMET_HOST_RES}/*")
add_custom_command(
    OUTPUT "${ORLUMET_WEB_RES_STAMP}"
    COMMAND ${CMAKE_COMMAND} -DHOST_RES=${ORLUMET_HOST_RES} -DWEB_RES=${ORLUMET_WEB_RES} -DOGGENC=${ORLUMET_OGGENC}
            -DSUBSET_FONT=${CMAKE_SOURCE_DIR}/scripts/subset-font -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
            -P "${CMAKE_SOURCE_DIR}/cmake/WebResources.cmake"
    COMMAND ${CMAKE_COMMAND} -E touch "${ORLUMET_WEB_RES_STAMP}"
    DEPENDS ${ORLUMET_HOST_RES_FILES} "${CMAKE_SOURCE_DIR}/cmake/WebResources.cmake"
            "${CMAKE_SOURCE_DIR}/scripts/subset-font"
    COMMENT "Packing the resources for the browser")
add_custom_target(orlumet_web_resources DEPENDS "${ORLUMET_WEB_RES_STAMP}")
add_dependencies(orlumet orlumet_web_resources)

# emcc's JavaScript tools need Debian's node modules, which a Node.js from elsewhere does not see.
set_target_properties(orlumet PROPERTIES CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=/usr/share/nodejs")
set_target_properties(orlumet PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${ORLUMET_WEB_SITE}" SUFFIX ".js")
target_link_options(orlumet PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
    -lidbfs.js -sFORCE_FILESYSTEM=1
    "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','ENV','ccall','UTF8ToString']"
    # SDL's audio calls back through dynCall (named in a file: a "$" would not survive the shell).
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/WebLinkFunctions.json"
    "-sEXPORTED_FUNCTIONS=['_main']"
    --preload-file "${ORLUMET_WEB_RES}@/res")
set_property(TARGET orlumet APPEND PROPERTY LINK_DEPENDS "${ORLUMET_WEB_RES_STAMP}")

# The page, its script, its manifest and the icons beside the game.
file(GLOB ORLUMET_WEB_PAGE CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/web/*")
add_custom_target(orlumet_web_page ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory "${ORLUMET_WEB_SITE}/icons"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${ORLUMET_WEB_PAGE} "${ORLUMET_WEB_SITE}"
    COMMAND ${CMAKE_COMMAND} -E copy_directory "${ORLUMET_HOST_RES}/icons" "${ORLUMET_WEB_SITE}/icons"
    COMMENT "Laying out the page in ${ORLUMET_WEB_SITE}")
