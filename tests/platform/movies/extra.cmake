add_dependencies(${target} CrayoniaMovies)
target_link_libraries(${target} PRIVATE guarded_heap)
