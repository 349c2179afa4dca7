# g++ 12 miscompiles coroutines without a warning, and every routine of the game is one.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Reelmoor needs clang 19 or later. Run ./play, or use one of the CMake presets.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_DEBUG "-gline-tables-only")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
# The shipped build inlines across files. Its cache lets a relink after a small change redo only what changed.
set(CMAKE_INTERPROCEDURAL_OPTIMIZATION_RELEASE ON)
add_link_options("$<$<CONFIG:Release>:LINKER:--thinlto-cache-dir=${CMAKE_BINARY_DIR}/thinlto-cache>")
# The functions that a frame runs lie side by side, so that it fetches fewer lines and pages of code: the
# linker gives each function of the optimised whole a section of its own. scripts/hot-code writes the list.
set(REELMOOR_HOT_FUNCTIONS ${CMAKE_CURRENT_LIST_DIR}/HotFunctions.txt)
add_link_options("$<$<CONFIG:Release>:LINKER:--symbol-ordering-file=${REELMOOR_HOT_FUNCTIONS},--no-warn-symbol-ordering>")

find_program(CCACHE ccache)
if(CCACHE)
    # Without these, ccache gives up on anything that uses a precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Off: designated initialisers leave fields out on purpose, glm's vectors are cheap to copy,
# and libstdc++ 12's own stable_sort calls a function that it has deprecated.
add_compile_options(-Wall -Wextra -Werror
                    -Wno-missing-field-initializers -Wno-range-loop-construct -Wno-deprecated-declarations)
# No fused multiply-add: the same seed must give the same game in every build.
add_compile_options(-ffp-contract=off "SHELL:-Xclang -fno-pch-timestamp")
# A library that nothing calls is not loaded at start: the loader would bind it, and search it for every symbol after.
add_link_options(-fuse-ld=lld LINKER:--as-needed)

option(REELMOOR_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(REELMOOR_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
