# Drawing and the world: the SDL backend, rendering, hit boxes, input, audio, skeletons.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer SDL2_ttf)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(ZLIB REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(JPEG REQUIRED IMPORTED_TARGET libjpeg)
set(VELUMBRA_FONT_LOOKUP)
if(NOT EMSCRIPTEN)  # the browser build packs its fonts (web/)
  pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
  set(VELUMBRA_FONT_LOOKUP PkgConfig::FONTCONFIG)
endif()
velumbra_library(vel_world DIRS backend render physics input audio anim automation
  DEPS vel_core
  PRIVATE_DEPS PkgConfig::SDL2 PkgConfig::PNG PkgConfig::ZLIB PkgConfig::JPEG ${VELUMBRA_FONT_LOOKUP} nlohmann_json::nlohmann_json)
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/ui.cmake)
  include(${CMAKE_CURRENT_SOURCE_DIR}/ui.cmake)
endif()
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/platform.cmake)
  include(${CMAKE_CURRENT_SOURCE_DIR}/platform.cmake)
endif()
