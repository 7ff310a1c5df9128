# Ads benchmark: reading the ad configuration, done at every ad decision.
if(TARGET velumbra_game)
  add_executable(bench_ads ${CMAKE_CURRENT_LIST_DIR}/ads_bench.cpp)
  target_compile_options(bench_ads PRIVATE ${VELUMBRA_WARNINGS})
  target_link_libraries(bench_ads PRIVATE velumbra_game benchmark::benchmark)
endif()
