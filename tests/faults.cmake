# Fault runs of the real program (tests/faults/faults.py): full disks,
# unwritable and misplaced folders, kills mid-save, two instances, failing
# services, damaged files. Each case runs in a folder of its own.
if(TARGET velumbra)
  find_package(Python3 COMPONENTS Interpreter)
  if(Python3_FOUND)
    set(VELUMBRA_FAULT_CASES
      picture-full-disk picture-album-readonly picture-album-file
      data-file data-readonly data-full)
    foreach(case ${VELUMBRA_FAULT_CASES})
      add_test(NAME faults.${case}
        COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/faults/faults.py $<TARGET_FILE:velumbra> ${case})
      set_tests_properties(faults.${case} PROPERTIES
        ENVIRONMENT "VELUMBRA_ASSETS=${CMAKE_BINARY_DIR}/assets;SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;LP_NUM_THREADS=0"
        PASS_REGULAR_EXPRESSION "faults: ${case} passed")
    endforeach()
  endif()
endif()
