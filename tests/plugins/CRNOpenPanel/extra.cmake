# The preview's information view, built into the tests from the bundle's own source.
target_sources(${target} PRIVATE "${PROJECT_SOURCE_DIR}/plugins/CRNOpenPanel/CRNQTMoviePreview.cpp")
