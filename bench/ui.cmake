# UI benchmark: layout and draw preparation of a 200-widget screen.
add_executable(bench_ui ${CMAKE_CURRENT_LIST_DIR}/bench_ui.cpp)
target_compile_options(bench_ui PRIVATE ${VELUMBRA_WARNINGS})
target_link_libraries(bench_ui PRIVATE vel_ui benchmark::benchmark)
