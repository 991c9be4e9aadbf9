# Expands the level descriptions of assets/levels/ into the level JSON that the mission templates carry. Built from
# the few files it needs, like the table packer, so that levels are not expanded again whenever the game changes.
set(level_sources camera_property enemy_group_model enemy_subwave_model enemy_wave_model enemy_zone_model
                  level_description level_json level_place_model)
list(TRANSFORM level_sources REPLACE ".+" "${PROJECT_SOURCE_DIR}/src/data/levels/\\0.cpp")
add_executable(expand_levels ${CMAKE_CURRENT_LIST_DIR}/main.cpp ${level_sources}
                             ${PROJECT_SOURCE_DIR}/src/data/catalogue/worlds/room_model.cpp
                             ${PROJECT_SOURCE_DIR}/src/engine/core/log.cpp)
gorvask_use_headers(expand_levels game_headers)
target_link_libraries(expand_levels PRIVATE pack_tables_engine)
target_link_options(expand_levels PRIVATE LINKER:--unresolved-symbols=report-all)

file(GLOB_RECURSE level_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/levels/*.level)
file(CONFIGURE OUTPUT level_files.txt CONTENT "${level_files}")
set(levels_stamp ${CMAKE_CURRENT_BINARY_DIR}/levels.stamp)
add_custom_command(OUTPUT ${levels_stamp}
                   COMMAND expand_levels assets/levels ${GORVASK_PACKAGE_DIR}/compiled/levels
                   COMMAND ${CMAKE_COMMAND} -E touch ${levels_stamp}
                   WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                   DEPENDS expand_levels ${level_files} ${CMAKE_CURRENT_BINARY_DIR}/level_files.txt
                   COMMENT "Expanding the levels")
add_custom_target(game_levels DEPENDS ${levels_stamp})
add_dependencies(game_package game_levels)
