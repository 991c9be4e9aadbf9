find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(box2d REQUIRED)
find_package(fmt REQUIRED)
pkg_check_modules(SYSTEM_LIBRARIES REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image SDL2_ttf SDL2_mixer sqlite3 libcurl cpp-httplib muparser libcrypto libzip pugixml)

add_library(libraries INTERFACE)
target_include_directories(libraries INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(libraries INTERFACE PkgConfig::SYSTEM_LIBRARIES box2d::box2d fmt::fmt Threads::Threads)
