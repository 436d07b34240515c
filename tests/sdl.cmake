# The SDL2 presentation, on SDL's offscreen video driver so that no display is needed.
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)

add_executable(sdl_tests
  engine/sdl/audio_test.cpp
  engine/sdl/cached_drawing_test.cpp
  engine/sdl/controllers_test.cpp
  engine/sdl/event_pump_test.cpp
  engine/sdl/frame_present_test.cpp
  engine/sdl/frozen_backdrop_test.cpp
  engine/sdl/frame_pacing_test.cpp
  engine/sdl/key_map_test.cpp
  engine/sdl/letterbox_test.cpp
  engine/sdl/limiter_test.cpp
  engine/sdl/render_test.cpp
  engine/sdl/sprite_cache_test.cpp
  engine/sdl/sprite_textures_test.cpp
  engine/sdl/text_cache_test.cpp
  engine/sdl/voice_mixer_test.cpp
)
target_compile_definitions(sdl_tests PRIVATE SF_FONT_DIR="${SF_FONT_SOURCE_DIR}")
target_link_libraries(sdl_tests PRIVATE sf_engine_sdl SDL2::SDL2 SDL2_image::SDL2_image
  SDL2_ttf::SDL2_ttf GTest::gtest_main)
# The drawing tests that run on each renderer and window size, with the battle's looks below,
# are the suite's longest: labelled `renderer`, so that `ctest -L renderer` runs them as a
# group and `-LE renderer` all the rest; in a parallel run they mix with the others. (The
# ENVIRONMENT, empty but in sanitizer builds, comes last, where it takes no other property as
# its value.)
gtest_discover_tests(sdl_tests DISCOVERY_TIMEOUT 60 TEST_FILTER "Renderers/*"
                     PROPERTIES LABELS renderer ENVIRONMENT "${SF_SDL_TEST_ENV}")
gtest_discover_tests(sdl_tests DISCOVERY_TIMEOUT 60 TEST_FILTER "-Renderers/*"
                     PROPERTIES LABELS sdl ENVIRONMENT "${SF_SDL_TEST_ENV}")

# The effects draw on any canvas and need no window.
add_executable(particles_tests engine/particles_test.cpp)
target_link_libraries(particles_tests PRIVATE sf_engine GTest::gtest_main)
gtest_discover_tests(particles_tests DISCOVERY_TIMEOUT 60)

# Tests of the whole game on its own built assets, on SDL: `label` and the sources.
function(sf_whole_game_tests name label)
  add_executable(${name} ${ARGN})
  target_compile_definitions(${name} PRIVATE SF_BUILT_ASSETS="${SF_ASSET_DIR}")
  target_link_libraries(${name} PRIVATE sf_game sf_engine_sdl SDL2::SDL2 SDL2_image::SDL2_image
    GTest::gtest_main)
  add_dependencies(${name} sf_assets)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES LABELS ${label} ENVIRONMENT "${SF_SDL_TEST_ENV}")
endfunction()

# What a player sees of a battle.
sf_whole_game_tests(game_look_tests renderer game/battle/battle_look_test.cpp
  game/battle/screen_shape_test.cpp game/screen_texts_test.cpp)
# A whole session on a controller alone, on SDL's virtual controller.
sf_whole_game_tests(pad_session_tests sdl game/pad_session_test.cpp)

# The market's card texts against the real fonts.
add_executable(card_text_tests game/market/card_text_fit_test.cpp)
target_compile_definitions(card_text_tests PRIVATE SF_FONT_DIR="${SF_FONT_SOURCE_DIR}")
target_include_directories(card_text_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/engine/sdl)
target_link_libraries(card_text_tests PRIVATE sf_game sf_engine_sdl SDL2::SDL2 SDL2_ttf::SDL2_ttf GTest::gtest_main)
gtest_discover_tests(card_text_tests DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${SF_SDL_TEST_ENV}")

# The turrets' art against their muzzle points.
add_executable(turret_art_tests game/player/turret_art_test.cpp)
target_compile_definitions(turret_art_tests PRIVATE SF_SOURCE_ASSETS="${SF_TEST_ASSETS}")
target_link_libraries(turret_art_tests PRIVATE sf_game SDL2::SDL2 SDL2_image::SDL2_image GTest::gtest_main)
gtest_discover_tests(turret_art_tests DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${SF_SDL_TEST_ENV}")
