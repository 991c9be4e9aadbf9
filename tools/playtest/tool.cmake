file(GLOB_RECURSE playtest_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
gorvask_program(playtest ${playtest_sources})
target_include_directories(playtest PRIVATE ${PROJECT_SOURCE_DIR}/tools)
add_dependencies(playtest game_package)
