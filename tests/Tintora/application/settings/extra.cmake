target_link_libraries(${target} PRIVATE guarded_heap)
