# Source lists are globbed, so adding a file needs no change to the build.

# Sets `variable` to every source below the current folder, less those whose relative path matches the optional
# EXCLUDE expression.
function(crayonia_glob_sources variable)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCLUDE" "")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "*.cpp")
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "${arg_EXCLUDE}")
    endif()
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Adds each folder directly below `parent` that has a CMakeLists.txt.
function(crayonia_add_subdirectories parent)
    file(GLOB lists CONFIGURE_DEPENDS "${parent}/*/CMakeLists.txt")
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory("${folder}")
    endforeach()
endfunction()
