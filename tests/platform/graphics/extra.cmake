add_dependencies(${target} CrayoniaPictures)
