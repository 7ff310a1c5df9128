add_executable(bench_physics ${CMAKE_CURRENT_SOURCE_DIR}/physics_bench.cpp)
target_compile_options(bench_physics PRIVATE ${VELUMBRA_WARNINGS})
target_link_libraries(bench_physics PRIVATE vel_world benchmark::benchmark)
