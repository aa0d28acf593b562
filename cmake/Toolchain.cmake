# Compiler and linker settings shared by every target, and the shape of the build tree.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fno-semantic-interposition)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 raises these falsely inside the standard library's strings, vectors and optionals.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-array-bounds)
endif()
include_directories("${PROJECT_SOURCE_DIR}")

set(CRAYONIA_SANITIZERS "" CACHE STRING "Sanitizers to build with, as for -fsanitize")
if(CRAYONIA_SANITIZERS)
    add_compile_options(-fsanitize=${CRAYONIA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${CRAYONIA_SANITIZERS})
else()
    # A library that calls something nobody defines fails to link, rather than to load.
    add_link_options(LINKER:-z,defs)
    # Less for the dynamic linker to do at start-up: calls within a library are bound when it is linked.
    add_link_options(LINKER:-O1 LINKER:--as-needed LINKER:-Bsymbolic-functions)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 "${CCACHE}")
endif()

find_program(MOLD mold)
# Libraries that Debian's mold links for clang's sanitizers crash while they are loaded, in their ifunc relocations.
if(MOLD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_link_options(-fuse-ld=mold)
endif()

# The build tree mirrors an installation, so the program finds its files in the same way in both.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/lib")
set(CRAYONIA_SHARE_DIRECTORY "${PROJECT_BINARY_DIR}/share/Crayonia")
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
