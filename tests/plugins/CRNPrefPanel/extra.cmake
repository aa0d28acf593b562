# The update page's progress animation and the interval's formatter, built into the tests from the bundle's own sources.
target_sources(${target} PRIVATE "${PROJECT_SOURCE_DIR}/plugins/CRNPrefPanel/CRNProgressIndicator.cpp"
                                 "${PROJECT_SOURCE_DIR}/plugins/CRNPrefPanel/NumberTextFormatter.cpp")
