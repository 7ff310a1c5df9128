# The browser build (emcmake, Emscripten's toolchain): its libraries, built
# by scripts/build-web-deps, and the header-only libraries taken from the
# host. Included by the top-level list when EMSCRIPTEN is set.

set(VELUMBRA_WEB_DEPS "" CACHE FILEPATH "The settings scripts/build-web-deps wrote")
if(NOT EXISTS "${VELUMBRA_WEB_DEPS}")
  message(FATAL_ERROR "VELUMBRA_WEB_DEPS: run scripts/build-web-deps OUT.cmake and pass -DVELUMBRA_WEB_DEPS=OUT.cmake")
endif()
include(${VELUMBRA_WEB_DEPS})  # pkg-config looks only at those libraries
# pkg_check_modules finds each library file below the prefixes pkg-config
# names; the toolchain searches only below its find roots.
foreach(dep ZLIB PNG JPEG FREETYPE SDL2 SDL2_IMAGE SDL2_TTF SDL2_MIXER)
  list(APPEND CMAKE_FIND_ROOT_PATH ${VELUMBRA_WEB_DEP_${dep}})
endforeach()

# One configuration, small and quick to build: no tests, benchmarks or fuzzers.
set(VELUMBRA_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(VELUMBRA_BUILD_BENCH OFF CACHE BOOL "" FORCE)
set(VELUMBRA_FUZZ OFF CACHE BOOL "" FORCE)

# Every object of a threaded program is compiled for shared memory; C++
# exceptions are caught (bad files are reported, not fatal).
add_compile_options(-pthread -fexceptions)
# What this Emscripten's libc++ lacks: <coroutine> under its C++20 name and
# the floating-point <charconv> functions (web/compat).
include_directories(SYSTEM ${CMAKE_SOURCE_DIR}/web/compat)
add_compile_options("SHELL:-include ${CMAKE_SOURCE_DIR}/web/compat/velumbra_charconv.h")
add_link_options(-pthread -fexceptions)

# nlohmann/json and tweeny are header-only: their folders alone are put on
# the include path (not the host's /usr/include, whose C headers are not
# Emscripten's).
set(VELUMBRA_WEB_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
foreach(dir nlohmann tweeny)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing (scripts/install-deps installs it)")
  endif()
  file(MAKE_DIRECTORY ${VELUMBRA_WEB_HOST_HEADERS})
  file(CREATE_LINK /usr/include/${dir} ${VELUMBRA_WEB_HOST_HEADERS}/${dir} SYMBOLIC)
endforeach()
include_directories(SYSTEM ${VELUMBRA_WEB_HOST_HEADERS})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)

# EM_ASM blocks name their arguments $0, $1...
list(APPEND VELUMBRA_WARNINGS -Wno-dollar-in-identifier-extension)
# The coroutines of web/compat/coroutine are the experimental ones.
list(APPEND VELUMBRA_WARNINGS -Wno-deprecated-experimental-coroutine)
