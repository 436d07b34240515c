// A recorded battle replays to the same state with the runtime's shortcuts as without them:
// every frame's contacts, culling and counts decide exactly what they decided before.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../temp_path.hpp"
#include "engine/dump.hpp"
#include "engine/recording.hpp"
#include "engine/recording_services.hpp"
#include "engine/script.hpp"
#include "engine/world.hpp"
#include "game/game.hpp"
#include "game_fixture.hpp"

namespace {

namespace fs = std::filesystem;

// A session as --record writes it: into the market, the first hull and turret, BEGIN, then
// two minutes of driving a loop with the turret sweeping and both guns firing, into the
// out-of-fuel offer and through it.
std::string session_script() {
  std::string s =
      "seed 4\n5 tap 336 544\n10 tap 960 360\n15 tap 288 384\n20 tap 288 672\n"
      "25 tap 1208 656\n40 down W\n40 down Space\n40 down M\n";
  for (int f = 60; f < 3600; f += 120) {
    const bool left = (f / 120) % 2 == 0;
    s += std::to_string(f) + " down " + (left ? "A" : "D") + "\n";
    s += std::to_string(f + 40) + " up " + (left ? "A" : "D") + "\n";
    s += std::to_string(f) + " down " + (left ? "Left" : "Right") + "\n";
    s += std::to_string(f + 90) + " up " + (left ? "Left" : "Right") + "\n";
    if (f % 600 == 60) s += std::to_string(f + 7) + " press E\n";
  }
  // The offers, whichever stands: decline, and the game goes on from the title.
  for (int f = 1000; f < 3600; f += 400) s += std::to_string(f) + " press N\n";
  return s;
}

struct Session {
  fs::path dir;
  eng::SpriteCatalog sprites = eng::SpriteCatalog::load(test::source_assets() / "sprites.json");
  eng::RecordingDraw draw;
  eng::RecordingAudio audio;
  eng::RecordingEffects effects;
  eng::RecordingServices services;
  eng::World world{eng::Platform{&draw, &draw, &audio, &effects, &sprites}};
  game::GameState state{game::Campaign{}, eng::Storage(dir)};
  eng::ScriptPlayer player;

  Session(const fs::path& where, eng::Shortcuts shortcuts)
      : dir(where), player(eng::parse_script(session_script())) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    world.set_shortcuts(shortcuts);
    world.rng().reseed(4);
    state.services = &services;
    game::register_game(world, test::source_assets(), state);
    world.start();
  }
  ~Session() { fs::remove_all(dir); }
  void frame() {
    player.feed(world);
    world.step();
  }
};

TEST(Shortcuts, ARecordedBattleReplaysToTheSameDumpWithAndWithoutThem) {
  const fs::path base = test::temp_path("game_shortcuts");
  // Each session removes its own folder; this removes theirs, whatever way the test ends.
  const std::unique_ptr<const fs::path, void (*)(const fs::path*)> base_removed(
      &base, [](const fs::path* p) { fs::remove_all(*p); });
  auto with = std::make_unique<Session>(base / "with", eng::Shortcuts::On);
  auto without = std::make_unique<Session>(base / "without", eng::Shortcuts::Off);
  bool fought = false;
  for (int f = 0; f < 3600; ++f) {
    with->frame();
    without->frame();
    fought = fought || with->world.scene().name == "rLvl1";
    if (f % 100 == 99) {
      ASSERT_EQ(eng::dump_world(with->world).dump(), eng::dump_world(without->world).dump())
          << "after frame " << f;
    }
  }
  EXPECT_TRUE(fought);
  EXPECT_EQ(eng::dump_world(with->world).dump(), eng::dump_world(without->world).dump());
}

}  // namespace
