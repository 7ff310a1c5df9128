# Reading pictures: PNG and JPEG decodes of a screen-sized picture at full
# size and reduced to the collection's 512 px, and the reduction alone.
add_executable(bench_decode ${CMAKE_CURRENT_LIST_DIR}/render_decode_bench.cpp)
target_compile_options(bench_decode PRIVATE ${VELUMBRA_WARNINGS})
target_link_libraries(bench_decode PRIVATE vel_world benchmark::benchmark)
