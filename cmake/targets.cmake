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
    set_target_properties(${target} PROPERTIES GORVASK_FOLDER ${folder})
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

# gorvask_batch(TARGET ROOT SIZE): compiles the target's files in batches, each batch one translation unit, of one
# folder of ROOT and its subfolders. The headers that neighbouring files share are most of each file's compile, and a
# batch reads them once. A folder's files fall into a power of two of batches, of about SIZE files, by a hash of their
# paths: a file added to a folder joins one batch, so two files that compiled apart never meet (a name that clashes is
# the new file's), and the compiler cache keeps every other batch. A batch names its files by paths relative to
# itself, so the cache serves every checkout. A file with SKIP_UNITY_BUILD_INCLUSION, or with compile definitions or
# options of its own, compiles alone.
function(gorvask_batch target root size)
    if(size LESS 2)
        return()
    endif()
    set(batches_folder ${CMAKE_CURRENT_BINARY_DIR}/${target}_batches)
    get_target_property(sources ${target} SOURCES)
    set(folders "")
    foreach(source ${sources})
        get_source_file_property(alone ${source} SKIP_UNITY_BUILD_INCLUSION)
        get_source_file_property(definitions ${source} COMPILE_DEFINITIONS)
        get_source_file_property(options ${source} COMPILE_OPTIONS)
        if(NOT alone AND NOT definitions AND NOT options)
            file(RELATIVE_PATH folder ${root} ${source})
            string(REGEX REPLACE "/.*" "" folder "${folder}")
            string(MAKE_C_IDENTIFIER "${folder}" folder)
            list(APPEND folders ${folder})
            list(APPEND files_${folder} ${source})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES folders)
    foreach(folder ${folders})
        list(LENGTH files_${folder} count)
        set(batches 1)
        math(EXPR room "${size}")
        while(room LESS count)
            math(EXPR batches "${batches} * 2")
            math(EXPR room "${room} * 2")
        endwhile()
        foreach(source ${files_${folder}})
            file(RELATIVE_PATH path ${root} ${source})
            string(MD5 hash "${path}")
            string(SUBSTRING ${hash} 0 6 hash)
            math(EXPR batch "0x${hash} % ${batches}")
            file(RELATIVE_PATH path ${batches_folder} ${source})
            string(APPEND includes_${folder}_${batch} "#include \"${path}\"\n")
            set_source_files_properties(${source} PROPERTIES HEADER_FILE_ONLY ON)
        endforeach()
        foreach(batch RANGE 1 ${batches})
            math(EXPR batch "${batch} - 1")
            if(DEFINED includes_${folder}_${batch})
                file(CONFIGURE OUTPUT ${batches_folder}/${folder}_${batch}.cpp CONTENT "${includes_${folder}_${batch}}"
                     @ONLY)
                target_sources(${target} PRIVATE ${batches_folder}/${folder}_${batch}.cpp)
            endif()
        endforeach()
    endforeach()
endfunction()

# Batches the files of every folder of src/, once each file's own properties are set.
function(gorvask_batch_folders)
    get_property(folders GLOBAL PROPERTY GORVASK_FOLDERS)
    foreach(target ${folders})
        get_target_property(folder ${target} GORVASK_FOLDER)
        gorvask_batch(${target} ${PROJECT_SOURCE_DIR}/src/${folder} ${GORVASK_SOURCE_BATCH_SIZE})
    endforeach()
endfunction()
