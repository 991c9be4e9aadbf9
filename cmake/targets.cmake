# A precompiled header, and the optimisation level of the targets that use it. It holds library headers only, so that
# no edit rebuilds it. Its bytes differ between checkouts, so it bypasses ccache, which reads a checksum in its place.
function(gorvask_header_set name optimization)
    set(source ${PROJECT_BINARY_DIR}/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "")
    add_library(${name} OBJECT ${source})
    target_link_libraries(${name} PRIVATE libraries)
    target_compile_options(${name} PRIVATE ${optimization})
    target_precompile_headers(${name} PRIVATE ${ARGN})
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "" OPTIMIZATION ${optimization})
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum
         CONTENT "${ARGN} ${CMAKE_CXX_COMPILER_VERSION} ${fmt_VERSION}")
endfunction()

function(gorvask_use_headers target header_set)
    get_target_property(optimization ${header_set} OPTIMIZATION)
    target_link_libraries(${target} PRIVATE libraries)
    target_compile_options(${target} PRIVATE ${optimization})
    target_precompile_headers(${target} REUSE_FROM ${header_set})
endfunction()

set(GORVASK_COMMON_HEADERS
    <algorithm> <any> <array> <chrono> <cmath> <concepts> <coroutine> <cstdint> <deque> <filesystem> <functional> <map>
    <memory> <numeric> <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <unordered_map>
    <unordered_set> <utility> <variant> <vector> <fmt/core.h> <glm/vec2.hpp> <nlohmann/json_fwd.hpp>
    <tsl/ordered_map.h>)
gorvask_header_set(engine_headers ${GORVASK_ENGINE_OPTIMIZATION} ${GORVASK_COMMON_HEADERS})
gorvask_header_set(game_headers ${GORVASK_GAME_OPTIMIZATION} ${GORVASK_COMMON_HEADERS})

# Object libraries, because templates and scenes register themselves and an archive would drop them.
function(gorvask_folder folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    # "debug" is a word of target_link_libraries, so no target may take that name.
    set(target ${folder})
    if(folder STREQUAL "debug")
        set(target debug_tools)
    endif()
    add_library(${target} OBJECT ${sources})
    if(ENGINE IN_LIST ARGN)
        gorvask_use_headers(${target} engine_headers)
    else()
        gorvask_use_headers(${target} game_headers)
    endif()
    set_property(GLOBAL APPEND PROPERTY GORVASK_FOLDERS ${target})
endfunction()

# gorvask_program(NAME SOURCES... [HEADERS SET]): an executable with the whole game linked in.
function(gorvask_program name)
    cmake_parse_arguments(PARSE_ARGV 1 program "" HEADERS "")
    if(NOT program_HEADERS)
        set(program_HEADERS game_headers)
    endif()
    get_property(folders GLOBAL PROPERTY GORVASK_FOLDERS)
    add_executable(${name} ${program_UNPARSED_ARGUMENTS})
    gorvask_use_headers(${name} ${program_HEADERS})
    target_link_libraries(${name} PRIVATE ${folders})
endfunction()
