target_link_libraries(${target} PRIVATE QNDFoundation QNDCarbonKit)
