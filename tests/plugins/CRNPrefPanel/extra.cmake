# The update page's progress animation, built into the tests from the bundle's own source.
target_sources(${target} PRIVATE "${PROJECT_SOURCE_DIR}/plugins/CRNPrefPanel/CRNProgressIndicator.cpp")
