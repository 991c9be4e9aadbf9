# Built from the few engine files that it needs, so that an artist never waits for the game to compile.
set(engine ${PROJECT_SOURCE_DIR}/src/engine)
file(GLOB backend CONFIGURE_DEPENDS ${engine}/render/backend/*.cpp)
add_executable(art_sheet EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/art_sheet.cpp ${backend}
               ${engine}/assets/folder_source.cpp ${engine}/assets/package.cpp
               ${engine}/core/log.cpp ${engine}/core/math.cpp ${engine}/core/services.cpp ${engine}/core/shared.cpp
               ${engine}/render/bitmap.cpp ${engine}/render/draw_list.cpp ${engine}/render/sprite.cpp
               ${engine}/render/text.cpp)
gorvask_use_headers(art_sheet engine_headers)
