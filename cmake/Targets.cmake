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

# Makes the plug-in "PlugIns/<name>.bundle" of the current folder's sources, its Info.plist and its Resources.
function(crayonia_add_bundle name)
    set(bundle "${CRAYONIA_SHARE_DIRECTORY}/PlugIns/${name}.bundle")
    crayonia_glob_sources(sources)
    add_library(${name} MODULE ${sources})
    set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY "${bundle}")
    target_link_libraries(${name} PRIVATE platform)
    add_dependencies(Crayonia ${name})

    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "Resources/*")
    foreach(file IN LISTS files ITEMS Info.plist)
        configure_file("${file}" "${bundle}/${file}" COPYONLY)
    endforeach()
endfunction()
