// The real battle scene: one frame of a freshly made rLvl1 with the hull driving down the road,
// and the making of the scene itself (every creation rule of its thousands of pieces).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "counting_draw.hpp"
#include "engine/keys.hpp"
#include "engine/recording.hpp"
#include "engine/world.hpp"
#include "game/game.hpp"

namespace {

namespace fs = std::filesystem;

struct Battle {
  fs::path dir = fs::temp_directory_path() / "sf_battle_bench";
  eng::SpriteCatalog sprites = eng::SpriteCatalog::load(fs::path(SF_SOURCE_ASSETS) / "sprites.json");
  bench::CountingDraw draw;
  eng::RecordingAudio audio;
  eng::RecordingEffects effects;
  eng::World world{eng::Platform{&draw, &draw, &audio, &effects, &sprites}};
  game::GameState state{game::Campaign{}, eng::Storage(dir)};

  Battle() {
    fs::create_directories(dir);
    world.rng().reseed(7);
    game::register_game(world, SF_SOURCE_ASSETS, state);
    world.start();
  }
  ~Battle() { fs::remove_all(dir); }

  void enter() {
    state.campaign.body = 1;
    state.campaign.stat = {24, 4, 3, 2, 3, 60, 1};
    world.enter_scene_now("rLvl1");
  }
};

void BM_BattleFrame(benchmark::State& st) {
  Battle b;
  b.enter();
  b.world.input().key_down(eng::key::W);  // full ahead along the road
  for (int i = 0; i < 60; ++i) b.world.step();
  long entities = 0;
  for (auto _ : st) {
    b.world.step();
    if (b.world.scene().name != "rLvl1") {  // driven off the end: start the battle again
      st.PauseTiming();
      b.enter();
      st.ResumeTiming();
    }
  }
  b.world.for_each_entity([&](eng::Entity&) { ++entities; });
  st.counters["entities"] = static_cast<double>(entities);
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same battle with 200 of the player's shells and rounds in flight around the tank, topped
// up as they expire, so contacts with the scenery (trees, hedgehogs) are part of the cost.
void BM_BattleFrameWithProjectiles(benchmark::State& st) {
  Battle b;
  b.enter();
  eng::Rng rng(3);
  const char* kinds[] = {"oTurretBullet1", "oTank1mg", "oTankHeavyMg", "oTurretHowitzer"};
  eng::KindId ids[4];
  for (int i = 0; i < 4; ++i) ids[i] = b.world.kind(kinds[i]);
  auto in_flight = [&] {
    int n = 0;
    for (eng::KindId k : ids) n += b.world.count(k);
    return n;
  };
  auto top_up = [&] {
    const eng::Entity* hull = b.world.first(b.world.kind("oTank1"));
    if (!hull) return;
    for (int n = in_flight(); n < 200; ++n) {
      const eng::Vec2 at{hull->x() + rng.random_range(-600, 600), hull->y() + rng.random_range(-340, 340)};
      eng::Entity& p = b.world.create(ids[rng.irandom(3)], at.x, at.y, -2.0);
      p.set_direction(rng.random_range(0, 360));
      p.set_angle(p.direction());
      p.set_speed(8);
    }
  };
  for (int i = 0; i < 30; ++i) {
    top_up();
    b.world.step();
  }
  // Topping up is part of the cost, as the turret's firing is in a real battle.
  for (auto _ : st) {
    top_up();
    b.world.step();
  }
  st.counters["in_flight"] = in_flight();
}
BENCHMARK(BM_BattleFrameWithProjectiles)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_CreateBattle(benchmark::State& st) {
  Battle b;
  for (auto _ : st) b.enter();
}
BENCHMARK(BM_CreateBattle)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
