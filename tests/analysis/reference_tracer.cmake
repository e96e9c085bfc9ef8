# The tracer as first designed and the generated tapes that check and time
# the real one. Included from the tests and from the benchmarks, whichever
# comes first defines it.
include_guard(GLOBAL)

add_library(tapelist_reference_tracer STATIC
  ${CMAKE_CURRENT_LIST_DIR}/reference_tracer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/generated_tapes.cpp)
target_include_directories(tapelist_reference_tracer PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tapelist_reference_tracer PUBLIC tapelist_analysis)
