target_link_libraries(${target} PRIVATE QNDiAppsImport)
add_dependencies(${target} CrayoniaSounds)

# A panel bundle of the tests' own, which plays the user from its options.
set(panels "${CMAKE_CURRENT_BINARY_DIR}/import-panels")
set(bundle "${panels}/TestImportPanel.bundle")
add_library(TestImportPanel MODULE "${CMAKE_CURRENT_LIST_DIR}/TestImportPanel.cc")
set_target_properties(TestImportPanel PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY "${bundle}")
target_link_libraries(TestImportPanel PRIVATE QNDiAppsImport)
configure_file("${CMAKE_CURRENT_LIST_DIR}/TestImportPanel.plist" "${bundle}/Info.plist" COPYONLY)
configure_file("${CMAKE_CURRENT_LIST_DIR}/TestImportPanelDefaults.plist" "${bundle}/Resources/DefaultOptions.plist"
               COPYONLY)
file(MAKE_DIRECTORY "${panels}/Broken.bundle" "${panels}/Other.bundle")
file(WRITE "${panels}/Broken.bundle/Info.plist" "<plist><dict><key>CFBundlePackageType</key><string>importPanel</string><key>CFBundleExecutable</key><string>missing.so</string></dict></plist>")
file(WRITE "${panels}/Other.bundle/Info.plist" "<plist><dict><key>CFBundlePackageType</key><string>BNDL</string></dict></plist>")
add_dependencies(${target} TestImportPanel)
target_compile_definitions(${target} PRIVATE TEST_PANELS_FOLDER="${panels}")
