# Language level, warnings, sanitizers and the tools that keep builds quick.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ ${CMAKE_CXX_COMPILER_VERSION} destroys temporaries in a co_await expression twice, "
                        "which breaks the game's routines. Build with clang 16: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# Fused multiply-add would make the same taps play differently from one processor to the next.
add_compile_options(-ffp-contract=off)

if(LANEHOP_SANITIZERS)
    add_compile_options(-fsanitize=${LANEHOP_SANITIZERS} -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${LANEHOP_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # The two settings and the flag let ccache keep units that use a precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1 ${CCACHE})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(LINKER:--as-needed)
