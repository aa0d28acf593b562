# The panel and its preview's information view, built into the tests from the bundle's own sources.
target_sources(${target} PRIVATE "${PROJECT_SOURCE_DIR}/plugins/CRNOpenPanel/CRNQTMoviePreview.cpp"
                                 "${PROJECT_SOURCE_DIR}/plugins/CRNOpenPanel/CRNOpenPanel.cpp"
                                 "${PROJECT_SOURCE_DIR}/plugins/CRNOpenPanel/CRNMovieOpenPanel.cpp")
