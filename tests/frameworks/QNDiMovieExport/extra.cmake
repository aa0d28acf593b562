target_link_libraries(${target} PRIVATE QNDiMovieExport)
add_dependencies(${target} CrayoniaMovies)
