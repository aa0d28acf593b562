add_dependencies(${target} CrayoniaPdf)
