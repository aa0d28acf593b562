add_dependencies(${target} CrayoniaSounds)
