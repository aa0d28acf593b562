add_dependencies(${target} CrayoniaMovies)
