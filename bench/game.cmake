# The game as a player runs it: frames of the "Game" scene against plain SDL
# calls, its CPU work per frame, a key press, saving a picture.
pkg_check_modules(BENCH_GAME_SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(BENCH_GAME_PNG REQUIRED IMPORTED_TARGET libpng)
if(TARGET velumbra_game)
  add_executable(bench_game ${CMAKE_CURRENT_LIST_DIR}/game_frame_bench.cpp)
  target_compile_options(bench_game PRIVATE ${VELUMBRA_WARNINGS})
  target_link_libraries(bench_game PRIVATE velumbra_app benchmark::benchmark
                        PkgConfig::BENCH_GAME_SDL2 PkgConfig::BENCH_GAME_PNG)
endif()

# The program as whole processes: start-up, peak memory, the end-to-end scripts.
if(TARGET velumbra_game)
  add_executable(bench_process ${CMAKE_CURRENT_LIST_DIR}/process_bench.cpp)
  target_compile_options(bench_process PRIVATE ${VELUMBRA_WARNINGS})
  target_link_libraries(bench_process PRIVATE velumbra_game benchmark::benchmark)
  add_dependencies(bench_process velumbra)
endif()
