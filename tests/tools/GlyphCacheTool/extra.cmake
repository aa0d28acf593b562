target_sources(${target} PRIVATE "${PROJECT_SOURCE_DIR}/tools/GlyphCacheTool/FaultGuard.cpp")
