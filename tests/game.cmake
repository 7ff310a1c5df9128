velumbra_test(test_game DIR game DEPS velumbra_game nlohmann_json::nlohmann_json)
# The catalogue tests read the generated assets.
if(TARGET test_game AND TARGET velumbra_assets)
  add_dependencies(test_game velumbra_assets)
endif()
