#pragma once
// The whole game in an offscreen window of a given size, on the SDL back-end with the real
// sprites and fonts, for the tests of what the screens show.
#include <filesystem>
#include <memory>
#include <string>

#include "../engine/sdl/offscreen.hpp"
#include "../temp_path.hpp"
#include "battle_tank.hpp"
#include "engine/recording_services.hpp"
#include "engine/sdl/sdl_platform.hpp"
#include "engine/world.hpp"
#include "game/game.hpp"
#include "game/state/game_state.hpp"

namespace test {

namespace fs = std::filesystem;

// One run of the game in an offscreen window of a given size.
struct Screen {
  fs::path assets = SF_BUILT_ASSETS;
  fs::path dir;
  eng::SpriteCatalog sprites = eng::SpriteCatalog::load(assets / "sprites.json");
  std::unique_ptr<eng::sdl::SdlPlatform> sdl;
  std::unique_ptr<eng::World> world;
  std::unique_ptr<game::GameState> state;
  eng::RecordingServices services;
  std::unique_ptr<test::Screenshots> screenshots;

  // `large_text`: the options ask for large text.
  Screen(const std::string& name, int width, int height, bool large_text = false)
      : dir(test::test_temp_path(name)) {
    fs::remove_all(dir);
    fs::create_directories(dir / "save");
    screenshots = std::make_unique<test::Screenshots>(dir);
    sdl = std::make_unique<eng::sdl::SdlPlatform>(
        test::offscreen_options(assets, "software", width, height), sprites,
        std::vector<eng::SoundClip>{});
    world = std::make_unique<eng::World>(sdl->platform());
    state = std::make_unique<game::GameState>(
        game::GameState{game::Campaign{}, eng::Storage(dir / "save")});
    state->services = &services;
    state->options.pause_on_focus_loss = false;
    state->options.large_text = large_text;
    world->rng().reseed(3);
    game::register_game(*world, assets, *state);
    world->start();
  }
  ~Screen() {
    world.reset();
    sdl.reset();
    fs::remove_all(dir);
  }
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      (void)sdl->pump(world->input());
      world->step();
    }
  }
  void enter_battle() {
    give_battle_tank(state->campaign);
    world->enter_scene_now("rLvl1");
  }
  test::Picture shot() { return screenshots->take(*sdl); }
  // A finger on the picture's point `px` holds what it touches for a frame.
  bool holds(eng::Vec2 px, int code) {
    const eng::Vec2 gui{px.x + world->gui_screen().left, px.y};
    world->input().finger_down(1, gui);
    frames(1);
    const bool held = world->input().held(code);
    world->input().finger_up(1);
    frames(1);
    return held;
  }
  // A tap at a GUI point, then the frame that handles it and one more.
  void tap(eng::Vec2 gui) {
    world->input().tap(gui);
    frames(2);
  }
  void press(int code) {
    world->input().key_down(code);
    frames(1);
    world->input().key_up(code);
    frames(1);
  }
};

}  // namespace test
