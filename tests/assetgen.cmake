# Tests of the generated asset folder and of the generator itself.
pkg_check_modules(ASSETGEN_TEST_CAIRO REQUIRED IMPORTED_TARGET cairo)
velumbra_test(test_assetgen DIR assetgen DEPS PkgConfig::ASSETGEN_TEST_CAIRO nlohmann_json::nlohmann_json)
if(TARGET test_assetgen)
  add_dependencies(test_assetgen velumbra_assets)
  target_compile_definitions(test_assetgen PRIVATE
    VELUMBRA_ASSETGEN_BIN="$<TARGET_FILE:assetgen>"
    VELUMBRA_ASSETS_DEFAULT="${CMAKE_BINARY_DIR}/assets")
endif()
