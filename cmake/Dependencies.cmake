# Every external library the project uses, gathered behind one interface target.
find_package(PkgConfig REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(JPEG REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(PANGO REQUIRED IMPORTED_TARGET pangocairo)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
# The desktop's notification service is reached over D-Bus.
pkg_check_modules(GIO REQUIRED IMPORTED_TARGET gio-2.0)

add_library(bingo_deps INTERFACE)
target_compile_definitions(bingo_deps INTERFACE ASIO_STANDALONE)
target_link_libraries(bingo_deps INTERFACE
  nlohmann_json::nlohmann_json pugixml::pugixml CURL::libcurl OpenSSL::Crypto OpenSSL::SSL
  JPEG::JPEG SQLite::SQLite3 Threads::Threads
  PkgConfig::CAIRO PkgConfig::PANGO PkgConfig::FONTCONFIG PkgConfig::SDL2 PkgConfig::SDL2_MIXER PkgConfig::HTTPLIB
  PkgConfig::GIO)

find_package(GTest)
find_package(benchmark)
