# The grid and the preview of the photo panel, built into the tests from the bundle's own sources.
target_sources(${target} PRIVATE "${PROJECT_SOURCE_DIR}/plugins/PhotoBrowserPanel/XIconBrowser.cpp"
                                 "${PROJECT_SOURCE_DIR}/plugins/PhotoBrowserPanel/XIconPreview.cpp"
                                 "${PROJECT_SOURCE_DIR}/plugins/PhotoBrowserPanel/XStSavers.cpp")
target_link_libraries(${target} PRIVATE QNDiAppsImport)
