target_link_libraries(${target} PRIVATE QNDiAppsImport)
add_dependencies(${target} CrayoniaSounds)
