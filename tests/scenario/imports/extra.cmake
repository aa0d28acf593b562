add_dependencies(${target} Crayonia)
