add_executable(bench_json ${CMAKE_CURRENT_SOURCE_DIR}/json_bench.cpp)
target_compile_options(bench_json PRIVATE ${VELUMBRA_WARNINGS})
target_link_libraries(bench_json PRIVATE vel_core nlohmann_json::nlohmann_json benchmark::benchmark)
