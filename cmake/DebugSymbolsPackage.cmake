# Run by cpack once the packages are made. CPack's debug symbols package lists its files in md5sums by where they were
# staged, not where they are installed, and has no documentation folder; this one is made again as Debian makes its
# own: paths relative to the root, and the documentation of the package whose symbols it holds.

foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.ddeb$")
        continue()
    endif()
    set(tree "${CPACK_TOPLEVEL_DIRECTORY}/dbgsym-tree")
    file(REMOVE_RECURSE "${tree}")
    execute_process(COMMAND dpkg-deb --raw-extract "${package}" "${tree}" COMMAND_ERROR_IS_FATAL ANY)

    file(STRINGS "${tree}/DEBIAN/md5sums" sums)
    set(fixed "")
    foreach(line IN LISTS sums)
        string(REGEX REPLACE "^([0-9a-f]+)  .*/(usr/lib/debug/.*)$" "\\1  \\2" line "${line}")
        string(APPEND fixed "${line}\n")
    endforeach()
    file(WRITE "${tree}/DEBIAN/md5sums" "${fixed}")

    file(STRINGS "${tree}/DEBIAN/control" name REGEX "^Package: ")
    string(REGEX REPLACE "^Package: (.*)-dbgsym$" "\\1" owner "${name}")
    # The debug files are read, never run, and are installed as plain files.
    file(GLOB_RECURSE debug_files "${tree}/usr/lib/debug/*")
    if(debug_files)
        file(CHMOD ${debug_files} FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    endif()

    file(MAKE_DIRECTORY "${tree}/usr/share/doc")
    file(CREATE_LINK "${owner}" "${tree}/usr/share/doc/${owner}-dbgsym" SYMBOLIC)

    execute_process(COMMAND dpkg-deb --root-owner-group -Zxz --build "${tree}" "${package}" OUTPUT_QUIET
                    COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${tree}")
endforeach()
