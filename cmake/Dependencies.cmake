# Installed libraries (scripts/install-deps brings them on Debian 12).

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
# Debian's SDL2_image version file is broken: ask for no version.
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(pugixml CONFIG REQUIRED)
find_package(nlohmann_json CONFIG REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
find_package(SQLite3 REQUIRED)
pkg_check_modules(NETTLE REQUIRED IMPORTED_TARGET nettle)
pkg_check_modules(LIBNOTIFY REQUIRED IMPORTED_TARGET libnotify)

if(ORLUMET_BUILD_TESTS)
    find_package(GTest CONFIG REQUIRED)
endif()
if(ORLUMET_BUILD_BENCH)
    find_package(benchmark CONFIG REQUIRED)
endif()
