# Built from the few engine files that it needs, so that an artist never waits for the game to compile.
set(engine ${PROJECT_SOURCE_DIR}/src/engine)
get_target_property(drawing art_sheet SOURCES)
list(FILTER drawing EXCLUDE REGEX "art_sheet[.]cpp$")
add_executable(rig_sheet EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/rig_sheet.cpp ${drawing}
               ${engine}/animation/curve.cpp ${engine}/animation/rig_assembly.cpp ${engine}/animation/rig_data.cpp
               ${engine}/animation/rig_pose.cpp ${engine}/animation/rig_script.cpp ${engine}/animation/script_line.cpp)
target_compile_definitions(rig_sheet PRIVATE ASSETS_FOLDER="${PROJECT_SOURCE_DIR}/assets")
gorvask_use_headers(rig_sheet engine_headers)
