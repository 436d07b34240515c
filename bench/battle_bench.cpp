// The real battle scene: one frame of a fight on a freshly made rLvl1, the same with 200 shots in
// flight, and the making of the scene itself (every creation rule of its thousands of pieces).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "counting_draw.hpp"
#include "engine/recording.hpp"
#include "engine/silent.hpp"
#include "engine/world.hpp"
#include "fight.hpp"
#include "game/game.hpp"

namespace {

namespace fs = std::filesystem;

struct Battle {
  explicit Battle(const std::string& name = "sf_battle_bench")
      : dir(fs::temp_directory_path() / name) {
    fs::create_directories(dir);
    world.rng().reseed(7);
    game::register_game(world, SF_SOURCE_ASSETS, state);
    world.start();
  }
  ~Battle() { fs::remove_all(dir); }

  fs::path dir;
  eng::SpriteCatalog sprites =
      eng::SpriteCatalog::load(fs::path(SF_SOURCE_ASSETS) / "sprites.json");
  bench::CountingDraw draw;
  // Silent, as the headless game runs: recording every sound and burst would grow without end.
  eng::SilentAudio audio;
  eng::NoEffects effects;
  eng::World world{eng::Platform{&draw, &draw, &audio, &effects, &sprites}};
  game::GameState state{game::Campaign{}, eng::Storage(dir)};

  void enter() {
    state.campaign.body = 1;
    state.campaign.stat = {24, 4, 3, 2, 3, 60, 1};
    world.enter_scene_now("rLvl1");
  }
};

struct FightCounters {
  double live = 0, active = 0, enemies = 0, shots = 0;
};

const char* const kShotKinds[] = {
    "oTurretBullet1",   "oTurretBullet2", "oTurretBullet3", "oTurretHowitzer",  "oTankHeavyMg",
    "oTank1TwinMg",     "oTank1mg",       "oMissile",       "oAiTurretBullet1", "oAiTurretBullet2",
    "oAiTurretBullet3", "oAiHeavyMG",     "oAiTankTwinMg",  "oAiTankMg",        "oRifleBullet1",
    "oBazookaBullet",   "oBunkerMG"};

void tally(eng::World& w, FightCounters& sum) {
  w.for_each_entity([&](eng::Entity& e) {
    ++sum.live;
    if (e.active()) ++sum.active;
  });
  sum.enemies += w.count(w.kind("oEnemies")) + w.count(w.kind("oWeaponStatics"));
  for (const char* k : kShotKinds) sum.shots += w.count(w.kind(k));
}

void battle_fight(benchmark::State& st, eng::BroadPhase mode, eng::Shortcuts shortcuts,
                  bool draw = true) {
  Battle b;
  b.world.set_broad_phase(mode);
  b.world.set_shortcuts(shortcuts);
  bench::arm_fight(b.world, b.state);
  int frame = 0;
  FightCounters sum;
  long sampled = 0;
  for (auto _ : st) {
    bench::fight_input(b.world, frame);
    b.world.step(draw);
    if (++frame % 30 == 0) {  // the counters once a second, outside the timed frames
      st.PauseTiming();
      tally(b.world, sum);
      ++sampled;
      st.ResumeTiming();
    }
    if (frame == bench::kFightFrames || b.world.scene().name != "rLvl1") {
      st.PauseTiming();
      bench::arm_fight(b.world, b.state);
      frame = 0;
      st.ResumeTiming();
    }
  }
  const double n = sampled > 0 ? static_cast<double>(sampled) : 1.0;
  st.counters["live"] = sum.live / n;
  st.counters["active"] = sum.active / n;
  st.counters["enemies"] = sum.enemies / n;
  st.counters["shots"] = sum.shots / n;
}

// Target: the grid's median under 0.1 ms a frame, and at most half of the same fight without the
// shortcuts (every contact rule asked, the whole view culled afresh each frame), printed beside
// it; every pair tested is printed too.
void BM_BattleFight(benchmark::State& st) {
  battle_fight(st, eng::BroadPhase::Grid, eng::Shortcuts::On);
}
void BM_BattleFight_NoShortcuts(benchmark::State& st) {
  battle_fight(st, eng::BroadPhase::Grid, eng::Shortcuts::Off);
}
void BM_BattleFight_AllPairs(benchmark::State& st) {
  battle_fight(st, eng::BroadPhase::AllPairs, eng::Shortcuts::Off);
}
BENCHMARK(BM_BattleFight)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BattleFight_NoShortcuts)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
// The same two fights side by side, a second of one and then a second of the other, each timed
// on its own: whatever else the machine does falls on both alike, so their ratio holds where
// the two benchmarks above, run one after the other, drift apart on a busy machine. (Frame by
// frame the two worlds would evict each other from the caches.)
constexpr int kSecond = 30;  // frames; the fight's length is a whole number of them
static_assert(bench::kFightFrames % kSecond == 0);
void BM_BattleFight_SideBySide(benchmark::State& st) {
  struct Side {
    Battle b;
    int frame = 0;
    double seconds = 0;
    Side(const std::string& name, eng::Shortcuts s) : b(name) {
      b.world.set_shortcuts(s);
      bench::arm_fight(b.world, b.state);
    }
    void play_a_second() {
      const auto start = std::chrono::steady_clock::now();
      for (int n = 0; n < kSecond; ++n) {
        bench::fight_input(b.world, frame);
        b.world.step(true);
        ++frame;
      }
      seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      if (frame == bench::kFightFrames || b.world.scene().name != "rLvl1") {
        bench::arm_fight(b.world, b.state);
        frame = 0;
      }
    }
  };
  Side now("sf_battle_bench_now", eng::Shortcuts::On);
  Side old("sf_battle_bench_old", eng::Shortcuts::Off);
  for (auto _ : st) {
    now.play_a_second();
    old.play_a_second();
  }
  const double frames = static_cast<double>(st.iterations() * kSecond);
  st.counters["frame_us"] = now.seconds / frames * 1e6;
  st.counters["old_frame_us"] = old.seconds / frames * 1e6;
  st.counters["ratio"] = old.seconds > 0 ? now.seconds / old.seconds : 0;
}
BENCHMARK(BM_BattleFight_SideBySide)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(4 * bench::kFightFrames / kSecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The game's logic alone, as in the frames a slow machine catches up without drawing.
void BM_BattleFightLogic(benchmark::State& st) {
  battle_fight(st, eng::BroadPhase::Grid, eng::Shortcuts::On, false);
}
void BM_BattleFightLogic_NoShortcuts(benchmark::State& st) {
  battle_fight(st, eng::BroadPhase::Grid, eng::Shortcuts::Off, false);
}
BENCHMARK(BM_BattleFightLogic)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BattleFightLogic_NoShortcuts)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
// Every pair is slow: one whole fight, so that it times the same frames as the grid's cycles.
BENCHMARK(BM_BattleFight_AllPairs)->Unit(benchmark::kMicrosecond)->Iterations(bench::kFightFrames);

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
      const eng::Vec2 at{hull->x() + rng.random_range(-600, 600),
                         hull->y() + rng.random_range(-340, 340)};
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
BENCHMARK(BM_BattleFrameWithProjectiles)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_CreateBattle(benchmark::State& st) {
  Battle b;
  for (auto _ : st) b.enter();
}
BENCHMARK(BM_CreateBattle)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
