# Fault runs of the real program (tests/faults/faults.py): full disks,
# unwritable and misplaced folders, kills mid-save, two instances, failing
# services, damaged files. Each case runs in a folder of its own.
if(TARGET velumbra)
  find_package(Python3 COMPONENTS Interpreter)
  if(Python3_FOUND)
    set(VELUMBRA_FAULT_CASES
      picture-full-disk picture-album-readonly picture-album-file
      data-file data-readonly data-full
      kill-save two-instances damaged-files sdk-faults
      two-bouquets damaged-preferences-album kill-picture-list unreadable-stored-files kill-draft)
    foreach(case ${VELUMBRA_FAULT_CASES})
      add_test(NAME faults.${case}
        COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/faults/faults.py $<TARGET_FILE:velumbra> ${case})
      set_tests_properties(faults.${case} PROPERTIES
        ENVIRONMENT "VELUMBRA_ASSETS=${CMAKE_BINARY_DIR}/assets;SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;LP_NUM_THREADS=0;VELUMBRA_FAULT_KILLS=10"
        PASS_REGULAR_EXPRESSION "faults: ${case} passed")
    endforeach()
    # Ads answering 25 s late and the remote configuration 20 s late (after
    # the first ad requests), under the monkey.
    if(TARGET velumbra_soak)
      add_test(NAME faults.sdk-late
        COMMAND velumbra_soak --seed 7 --events 800 --ad-latency 25 --fetch-latency 20
                --remote-config ${CMAKE_CURRENT_SOURCE_DIR}/faults/remote_config.json)
      set_tests_properties(faults.sdk-late PROPERTIES
        ENVIRONMENT "VELUMBRA_ASSETS=${CMAKE_BINARY_DIR}/assets;SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;LP_NUM_THREADS=0"
        PASS_REGULAR_EXPRESSION "soak: passed"
        FAIL_REGULAR_EXPRESSION "soak: FAILED|ERROR: AddressSanitizer|runtime error:|ERROR: LeakSanitizer")
    endif()
  endif()
endif()
