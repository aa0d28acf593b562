add_dependencies(${target} CrayoniaPictures CrayoniaPdf)
target_link_libraries(${target} PRIVATE guarded_heap)
