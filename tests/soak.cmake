# The soak: the game played by a seeded monkey (tests/soak). `make soak`
# runs the long form; the short one below runs with the suite.
if(TARGET velumbra_game AND TARGET velumbra_app)
  file(GLOB soak_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/soak/*.cpp)
  add_executable(velumbra_soak ${soak_sources})
  target_compile_options(velumbra_soak PRIVATE ${VELUMBRA_WARNINGS})
  target_include_directories(velumbra_soak PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(velumbra_soak PRIVATE velumbra_app)
  # Device textures are counted at SDL's calls (soak/LiveCounts.cpp).
  target_link_options(velumbra_soak PRIVATE
    -Wl,--wrap=SDL_CreateTexture,--wrap=SDL_CreateTextureFromSurface,--wrap=SDL_DestroyTexture)
  if(TARGET velumbra_assets)
    add_dependencies(velumbra_soak velumbra_assets)
  endif()
  set(VELUMBRA_SOAK_SHORT_EVENTS 2500 CACHE STRING "Events of the soak run by the suite")
  add_test(NAME soak.short COMMAND velumbra_soak --seed 20261223 --events ${VELUMBRA_SOAK_SHORT_EVENTS})
  set_tests_properties(soak.short PROPERTIES
    ENVIRONMENT "VELUMBRA_ASSETS=${CMAKE_BINARY_DIR}/assets;SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;LP_NUM_THREADS=0"
    PASS_REGULAR_EXPRESSION "soak: passed"
    FAIL_REGULAR_EXPRESSION "soak: FAILED|ERROR: AddressSanitizer|runtime error:|ERROR: LeakSanitizer")
endif()
