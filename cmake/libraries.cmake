# Every library the game builds on is found here, so that a missing one stops the configuration with its name.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(box2d REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(tsl-ordered-map REQUIRED)
find_package(CLI11 REQUIRED)
# Found and not linked: date's target would define ONLY_C_LOCALE for every file, and utfcpp's would add a folder that
# no include of ours names. Both are headers in the system's include folder.
find_package(date REQUIRED)
find_package(utf8cpp REQUIRED)
pkg_check_modules(SYSTEM_LIBRARIES REQUIRED IMPORTED_TARGET
                  sdl2 x11 SDL2_image SDL2_ttf SDL2_mixer sqlite3 libcurl cpp-httplib muparser libcrypto libzip pugixml)

add_library(libraries INTERFACE)
target_include_directories(libraries INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(libraries INTERFACE PkgConfig::SYSTEM_LIBRARIES box2d::box2d fmt::fmt glm::glm
                                          nlohmann_json::nlohmann_json tsl::ordered_map CLI11::CLI11 Threads::Threads)
