velumbra_test(test_world DIR world DEPS vel_world)
