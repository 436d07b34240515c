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

# The executable writes the sounds out as files the game's own loader reads back.
if(TARGET steelfront)
  find_package(SDL2 CONFIG REQUIRED)
  add_executable(sound_export_tests game/sounds/export_test.cpp)
  target_link_libraries(sound_export_tests PRIVATE sf_sounds SDL2::SDL2 GTest::gtest_main)
  target_compile_definitions(sound_export_tests PRIVATE SF_EXECUTABLE="$<TARGET_FILE:steelfront>")
  add_dependencies(sound_export_tests steelfront)
  gtest_discover_tests(sound_export_tests DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "${SF_SDL_TEST_ENV}")
endif()
