# Every library comes from the system (see packages.txt); nothing is vendored or downloaded.

find_package(Boost 1.81 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest CONFIG QUIET)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Audio REQUIRED IMPORTED_TARGET openal alsa)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Graphics REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf glesv2)
pkg_check_modules(Icu REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Zlib REQUIRED IMPORTED_TARGET zlib)

# Their flags are for C programs of another age, and would not match the shared precompiled header.
set_target_properties(PkgConfig::Graphics PROPERTIES INTERFACE_COMPILE_OPTIONS "")
