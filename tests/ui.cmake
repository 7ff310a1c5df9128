velumbra_test(test_ui DIR ui DEPS vel_ui)
