#pragma once
// The real game, headless: its kinds, scenes and sprite list, a save folder of its own and
// recording back-ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../temp_path.hpp"
#include "engine/recording.hpp"
#include "engine/recording_services.hpp"
#include "engine/world.hpp"
#include "game/game.hpp"
#include "game/state/kinds.hpp"

namespace game {

// Test messages name a kind rather than print its number.
inline std::ostream& operator<<(std::ostream& out, GameKind k) { return out << kGameKindNames[k]; }

}  // namespace game

namespace test {

inline std::filesystem::path source_assets() { return SF_SOURCE_ASSETS; }

class GameFixture : public ::testing::Test {
 protected:
  std::filesystem::path dir = test::test_temp_path(
      std::string("game_") +
      ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name());
  eng::SpriteCatalog sprites = eng::SpriteCatalog::load(source_assets() / "sprites.json");
  eng::RecordingDraw draw;
  eng::RecordingAudio audio;
  eng::RecordingEffects effects;
  eng::RecordingServices services;
  eng::RecordingWindow window;
  eng::World world{eng::Platform{&draw, &draw, &audio, &effects, &sprites, &window}};
  game::GameState state{game::Campaign{}, eng::Storage(dir)};

  void SetUp() override {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    world.rng().reseed(1);
    state.services = &services;
    game::register_game(world, assets(), state);
  }
  // The folder the game reads its settings and scenes from, once `dir` is made afresh.
  virtual std::filesystem::path assets() { return source_assets(); }
  void TearDown() override { std::filesystem::remove_all(dir); }

  game::Campaign& campaign() { return state.campaign; }
  // A structure of 10 hit points to shoot at, with the group's rules and none of its own.
  void define_test_bunker() {
    world.define(eng::Kind("oTestBunker")
                     .parent(game::oStatics)
                     .sprite("sStructureHole")
                     .shown_field("hp", 10.0));
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step();
  }
  // A tap at a scene point (screens: the same as GUI units), then the frame that handles it.
  void tap_at(double x, double y) {
    world.input().tap(world.scene_to_gui({x, y}));
    frames(1);
  }
  void tap_on(const eng::Entity& e) { tap_at(e.x(), e.y()); }
  // A key (or a controller button) pressed for a frame and let go for one, as a player taps it.
  void tap_key(int code) {
    world.input().key_down(code);
    frames(1);
    world.input().key_up(code);
    frames(1);
  }
  int plays(const char* sound) const { return audio.count("play", sound); }
  // What the last frame wrote on the screen.
  std::set<std::string> texts() const {
    std::set<std::string> out;
    for (const eng::DrawOp& op : draw.ops)
      if (op.type == eng::DrawOp::Type::Text) out.insert(op.text);
    return out;
  }
  // The yellow "HP" labels of the last frame, with where they were drawn.
  std::vector<std::pair<std::string, eng::Vec2>> hp_labels() const {
    std::vector<std::pair<std::string, eng::Vec2>> out;
    for (const auto& op : draw.ops) {
      if (op.type == eng::DrawOp::Type::Text && op.text.rfind("HP ", 0) == 0 &&
          op.color == eng::kYellow)
        out.push_back({op.text, {op.rect.left, op.rect.top}});
    }
    return out;
  }
  eng::Entity* first(eng::KindId kind) { return world.first(kind); }
  int count(eng::KindId kind) { return world.count(kind); }
  // The kinds a test defines for itself go by their names.
  eng::Entity* first(const char* kind) { return world.first(world.kind(kind)); }
  int count(const char* kind) { return world.count(world.kind(kind)); }
  // Starts the game and goes straight into a battle with the given hull stats.
  void start_battle(double armor = 24, double top_speed = 4, double fuel_burn = 1) {
    world.start();
    campaign().body = 1;
    campaign().stat[game::Stat::Armor] = armor;
    campaign().stat[game::Stat::TopSpeed] = top_speed;
    campaign().stat[game::Stat::FuelBurn] = fuel_burn;
    world.enter_scene_now("rLvl1");
  }
  // Clears the layout's enemies, emplacements and the sites and buildings that bring them, and
  // what the trees may have brought, for a battle without enemies.
  void clear_enemies() {
    for (game::GameKind k : {game::oEnemies, game::oTurret_ai, game::oWeaponStatics, game::oStatics,
                             game::oPlacement, game::oTent, game::oFoundation, game::oBuildBlock})
      world.for_each(k, [&](eng::Entity& e) { world.remove(e); });
  }
};

}  // namespace test
