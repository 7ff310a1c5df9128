velumbra_test(test_platform DIR platform DEPS vel_platform vel_ui)
