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

void BM_CreateBattle(benchmark::State& st) {
  Battle b;
  for (auto _ : st) b.enter();
}
BENCHMARK(BM_CreateBattle)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
