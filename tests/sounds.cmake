include(GoogleTest)

# The synthesiser's building blocks and the game's sound bank, headless.
add_executable(sound_tests
  engine/synth_test.cpp
  game/sounds/sound_bank_test.cpp
  game/sounds/sound_measures.cpp
  game/sounds/sound_measures_test.cpp
)
target_link_libraries(sound_tests PRIVATE sf_sounds GTest::gtest_main)
gtest_discover_tests(sound_tests DISCOVERY_TIMEOUT 60)
