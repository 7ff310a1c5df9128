# Helpers that keep every CMakeLists of the project to a few lines.

# Batched sources: each library and test binary compiles its sources in
# batches (one generated file includes several .cpp files), so the standard
# library, JSON and GoogleTest templates are instantiated once a batch
# instead of once a file: about a third of the build's CPU time. A source
# that cannot share a batch (its file-local helpers clash with another
# file's) is listed in VELUMBRA_BATCH_ALONE and compiled by itself.
option(VELUMBRA_BATCH "Compile sources in batches" ON)
set(VELUMBRA_BATCH_SIZE 8 CACHE STRING "Sources per batch")
include(${CMAKE_CURRENT_LIST_DIR}/SourceBatches.cmake)

function(velumbra_batched target)
  if(NOT VELUMBRA_BATCH)
    return()
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ takes every included .cpp for a header and warns about its file-local
    # types; in a batch that warning says nothing.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  get_target_property(sources ${target} SOURCES)
  set(batched)
  foreach(source ${sources})
    get_source_file_property(alone ${source} VELUMBRA_ALONE)
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
    if(source MATCHES "\\.cpp$" AND NOT alone AND NOT relative IN_LIST VELUMBRA_BATCH_ALONE)
      list(APPEND batched ${source})
    endif()
  endforeach()
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/${target}.batches)
  set(index 0)
  set(count 0)
  set(content "")
  set(batch_files)
  list(LENGTH batched total)
  foreach(source ${batched})
    # From the top of the tree (put on the target's include path below), so
    # the batch reads the same in every clone.
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
    string(APPEND content "#include \"${relative}\"\n")
    math(EXPR count "${count} + 1")
    math(EXPR total "${total} - 1")
    if(count EQUAL VELUMBRA_BATCH_SIZE OR total EQUAL 0)
      set(batch ${folder}/batch_${index}.cpp)
      # Written only when its list changes, so a reconfigure rebuilds nothing.
      file(CONFIGURE OUTPUT ${batch} CONTENT "${content}" @ONLY)
      list(APPEND batch_files ${batch})
      math(EXPR index "${index} + 1")
      set(count 0)
      set(content "")
    endif()
  endforeach()
  if(batched)
    # The sources stay in the target (editors list them) but are compiled
    # through their batch.
    set_source_files_properties(${batched} PROPERTIES HEADER_FILE_ONLY ON)
    target_sources(${target} PRIVATE ${batch_files})
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  endif()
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
  velumbra_batched(${name})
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
    COMPILE_DEFINITIONS VELUMBRA_TEST_ASSETS="${CMAKE_BINARY_DIR}/assets" VELUMBRA_ALONE ON)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock)
  if(TARGET velumbra_assets)
    add_dependencies(${name} velumbra_assets)
  endif()
  velumbra_batched(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()
