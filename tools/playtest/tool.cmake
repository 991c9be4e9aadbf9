# The commands and the bot are compiled once, for the tool and for the tests and benchmarks that play as it does.
file(GLOB_RECURSE playtest_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
list(FILTER playtest_sources EXCLUDE REGEX "tools/playtest/main\\.cpp$")
add_library(playtest_commands OBJECT ${playtest_sources})
gorvask_use_headers(playtest_commands game_headers)
target_include_directories(playtest_commands PUBLIC ${PROJECT_SOURCE_DIR}/tools)

gorvask_program(playtest ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(playtest PRIVATE playtest_commands)
add_dependencies(playtest game_package)
