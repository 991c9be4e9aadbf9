if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Gorvask needs Clang 19 or later: GCC 12 destroys the temporaries of a co_await expression "
                        "twice. Run scripts/build, or cmake --preset release.")
endif()

set(GORVASK_ENGINE_OPTIMIZATION -O2 CACHE STRING "Optimisation level of src/engine")
set(GORVASK_GAME_OPTIMIZATION -O2 CACHE STRING "Optimisation level of everything else")
option(GORVASK_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(GORVASK_SANITIZE_THREAD "Build with ThreadSanitizer" OFF)
# A build that runs only some of the unit tests compiles only their folders of tests/.
set(GORVASK_TEST_FOLDERS "" CACHE STRING "The folders of tests/ whose unit tests are built; all when empty")
# The files of a folder compile this many at a time, as one translation unit; 1 compiles each alone.
set(GORVASK_BATCH_SIZE 16 CACHE STRING "How many test files of one folder compile as one translation unit")
# The same for the game's own files, in the builds that CI makes from nothing; the dev build compiles each alone, so
# that an edit recompiles one file.
set(GORVASK_SOURCE_BATCH_SIZE 16 CACHE STRING "How many files of one folder of src/ compile as one translation unit")
# On in the presets that developers and CI build, off for a packager, whose newer compiler may warn of more.
option(GORVASK_WARNINGS_AS_ERRORS "Stop the build at any warning" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# No fused multiply-add: a run must repeat exactly whatever the optimisation level.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
                    -ffp-contract=off -gline-tables-only "SHELL:-Xclang -fno-pch-timestamp")
if(GORVASK_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

# mold links the game in a fraction of the time; without it the compiler's own linker does.
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

if(GORVASK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # AddressSanitizer describes every global to its runtime, and a position-independent program relocates those
    # millions of pointers at each start: a unit test, a process of its own, started in 0.38 CPU-seconds, 0.25 without.
    add_link_options(-fsanitize=address,undefined -no-pie)
endif()
if(GORVASK_SANITIZE_THREAD)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()

# With paths made relative to the checkout, every checkout on a machine shares one cache. The cache keys an object by
# the headers as they read after the compile; it refuses to store one whose header changed during the compile (a
# rebase under a running build), and must keep refusing, or every checkout gets an object of an older class layout.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
    # CMake also passes the header's own absolute path, which ccache would hash as it stands.
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
endif()
