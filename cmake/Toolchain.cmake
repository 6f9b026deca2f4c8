# Compiler settings shared by every target: warnings, sanitizers, ccache.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_C_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()

add_library(orlumet_options INTERFACE)
target_compile_options(orlumet_options INTERFACE -Wall -Wextra)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 warns about its own standard headers here at -O2.
    target_compile_options(orlumet_options INTERFACE -Wno-maybe-uninitialized)
endif()

if(ORLUMET_SANITIZE)
    target_compile_options(orlumet_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                     -fno-sanitize-recover=undefined)
    target_link_options(orlumet_options INTERFACE -fsanitize=address,undefined)
endif()

# A fuzz build instruments every library for libFuzzer's coverage, not only the fuzz entry
# files: the fuzzer must see the game's own branches to find its way into them.
if(ORLUMET_BUILD_FUZZ)
    target_compile_options(orlumet_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                                                     -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(orlumet_options INTERFACE -fsanitize=address,undefined)
endif()
