velumbra_test(test_app DIR app DEPS velumbra_app)
