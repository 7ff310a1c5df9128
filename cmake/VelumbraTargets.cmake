# Helpers that keep every CMakeLists of the project to a few lines.

# Unity builds: each library and test binary compiles its sources in batches,
# so the standard library, JSON and GoogleTest templates are instantiated once
# a batch instead of once a file (about half the build's CPU time). A source
# that cannot share a batch (its file-local helpers clash with another file's)
# is listed in VELUMBRA_UNITY_ALONE and compiled by itself.
option(VELUMBRA_UNITY "Compile sources in batches (unity build)" ON)
set(VELUMBRA_UNITY_BATCH 8 CACHE STRING "Sources per unity batch")
include(${CMAKE_CURRENT_LIST_DIR}/UnityAlone.cmake)

function(velumbra_unity target)
  if(NOT VELUMBRA_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VELUMBRA_UNITY_BATCH})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ takes every included .cpp for a header and warns about its file-local
    # types; in a batch that warning says nothing.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  get_target_property(sources ${target} SOURCES)
  foreach(source ${sources})
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
    if(relative IN_LIST VELUMBRA_UNITY_ALONE)
      set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

# velumbra_library(NAME DIRS dir... DEPS target...)
# A static library made of every .cpp below the given folders (relative to
# the current source dir). Headers are included as "engine/core/Node.h".
function(velumbra_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS;PRIVATE_DEPS" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    # Headers only so far: still a target others can link.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
  target_compile_options(${name} PRIVATE ${VELUMBRA_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  velumbra_unity(${name})
endfunction()

# velumbra_test(NAME DIR dir DEPS target...)
# One GoogleTest executable made of every .cpp in tests/<dir>, registered with ctest.
function(velumbra_test name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  # tests/TestMain.cpp sets the headless drivers and the asset folder.
  add_executable(${name} ${sources} ${CMAKE_SOURCE_DIR}/tests/TestMain.cpp)
  # The code under test keeps the build's optimisation; the tests' own code
  # needs none of -O3's time to compile.
  # (g++ 12 at -O1 reports false overflows inside std::vector's copies.)
  target_compile_options(${name} PRIVATE ${VELUMBRA_WARNINGS} $<$<CONFIG:Release>:-O1>
                         $<$<CXX_COMPILER_ID:GNU>:-Wno-stringop-overflow>)
  # Only TestMain sees the asset folder's absolute path, so the compiled tests
  # are the same in every clone (and ccache finds them from another clone).
  set_source_files_properties(${CMAKE_SOURCE_DIR}/tests/TestMain.cpp PROPERTIES
    COMPILE_DEFINITIONS VELUMBRA_TEST_ASSETS="${CMAKE_BINARY_DIR}/assets" SKIP_UNITY_BUILD_INCLUSION ON)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock)
  if(TARGET velumbra_assets)
    add_dependencies(${name} velumbra_assets)
  endif()
  velumbra_unity(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()
