# Playing on a computer: the physical keyboard in the game screen and the back key.
if(TARGET velumbra)
  set(VELUMBRA_DESKTOP_E2E_ENV
      "VELUMBRA_ASSETS=${CMAKE_BINARY_DIR}/assets;SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;LP_NUM_THREADS=0")
  add_test(NAME e2e.desktop.keyboard
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/editor-run.sh $<TARGET_FILE:velumbra>
            ${CMAKE_CURRENT_SOURCE_DIR}/e2e/desktop_keyboard.txt ${CMAKE_CURRENT_SOURCE_DIR}/e2e/desktop_keyboard_check.py
            ${CMAKE_BINARY_DIR}/e2e-artefacts/desktop_keyboard --scene Game)
  set_tests_properties(e2e.desktop.keyboard PROPERTIES
    ENVIRONMENT "${VELUMBRA_DESKTOP_E2E_ENV}"
    PASS_REGULAR_EXPRESSION "e2e: desktop_keyboard.txt passed")
  add_test(NAME e2e.desktop.home_back
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/flow-run.sh $<TARGET_FILE:velumbra>
            ${CMAKE_CURRENT_SOURCE_DIR}/e2e/desktop_home_back.txt -- --scene Home)
  set_tests_properties(e2e.desktop.home_back PROPERTIES
    ENVIRONMENT "${VELUMBRA_DESKTOP_E2E_ENV}"
    PASS_REGULAR_EXPRESSION "e2e: flow passed")
endif()
# Installing: a copy installed into a temporary prefix runs headless from another folder.
if(TARGET velumbra AND TARGET velumbra_assets)
  add_test(NAME e2e.install COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/install-run.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(e2e.install PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;LP_NUM_THREADS=0"
    PASS_REGULAR_EXPRESSION "e2e: install passed")
endif()
# Bouquets from the command line: `velumbra render` writes the picture Save writes (at the reference,
# a tall phone's and a tablet's shape); refusals; `list`.
if(TARGET velumbra)
  add_test(NAME e2e.render
    COMMAND python3 ${CMAKE_CURRENT_SOURCE_DIR}/e2e/render-run.py $<TARGET_FILE:velumbra>
            ${CMAKE_CURRENT_SOURCE_DIR}/e2e/render_save.txt ${CMAKE_CURRENT_SOURCE_DIR}/e2e/render_save_shapes.txt)
  set_tests_properties(e2e.render PROPERTIES
    ENVIRONMENT "${VELUMBRA_DESKTOP_E2E_ENV}"
    PASS_REGULAR_EXPRESSION "e2e: render passed")
  # `velumbra render --bouquet`: a stored bouquet (the game's own draft) drawn as the game saves it; refusals.
  add_test(NAME e2e.render.bouquet
    COMMAND python3 ${CMAKE_CURRENT_SOURCE_DIR}/e2e/render-bouquet-run.py $<TARGET_FILE:velumbra>
            ${CMAKE_CURRENT_SOURCE_DIR}/e2e/render_bouquet_edit.txt ${CMAKE_CURRENT_SOURCE_DIR}/e2e/render_bouquet_save.txt)
  set_tests_properties(e2e.render.bouquet PROPERTIES
    ENVIRONMENT "${VELUMBRA_DESKTOP_E2E_ENV}"
    PASS_REGULAR_EXPRESSION "e2e: render bouquet passed")
endif()
# The software renderer loads no GL stack (headless runs that ask for it stay small).
if(TARGET velumbra)
  add_test(NAME e2e.software_renderer
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/software-renderer-run.sh $<TARGET_FILE:velumbra>)
  set_tests_properties(e2e.software_renderer PROPERTIES
    ENVIRONMENT "${VELUMBRA_DESKTOP_E2E_ENV}"
    PASS_REGULAR_EXPRESSION "e2e: software renderer passed")
endif()
