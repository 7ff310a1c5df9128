# Drawing benchmarks: sprites through our renderer against plain SDL calls,
# and saving a screen-sized picture against libpng's defaults.
# (The imported pkg-config targets of engine/ are not visible here.)
pkg_check_modules(BENCH_RENDER_SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(BENCH_RENDER_PNG REQUIRED IMPORTED_TARGET libpng)
add_executable(bench_render ${CMAKE_CURRENT_LIST_DIR}/render_sprites_bench.cpp)
target_compile_options(bench_render PRIVATE ${VELUMBRA_WARNINGS})
target_link_libraries(bench_render PRIVATE vel_world benchmark::benchmark PkgConfig::BENCH_RENDER_SDL2)

add_executable(bench_render_png ${CMAKE_CURRENT_LIST_DIR}/render_png_bench.cpp)
target_compile_options(bench_render_png PRIVATE ${VELUMBRA_WARNINGS})
target_link_libraries(bench_render_png PRIVATE velumbra_app benchmark::benchmark PkgConfig::BENCH_RENDER_PNG)
