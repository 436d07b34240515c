// One frame of a battle-sized world: thousands of mostly still scenery entities, a few hundred
// movers with contact rules, and the per-frame cull that keeps only the view's scenery active.
// Run with the grid and with every pair tested, so the two costs stand side by side.
#include <benchmark/benchmark.h>

#include "counting_draw.hpp"
#include "engine/recording.hpp"
#include "engine/world.hpp"

namespace {

using eng::Entity;
using eng::Kind;
using eng::World;

using bench::CountingDraw;

// The world is declared after the back-ends its platform points to, so it is destroyed before
// them. The contact handlers capture this, so the object must stay where it was built.
struct BattleWorld {
  eng::SpriteCatalog sprites;
  CountingDraw draw;
  eng::RecordingAudio audio;
  eng::RecordingEffects effects;
  std::unique_ptr<World> world;
  long contacts = 0;

  explicit BattleWorld(eng::BroadPhase mode) {
    sprites.add({"sShrub", "", 32, 32, 5, {16, 16}, {-16, -16, 16, 16}});
    sprites.add({"sRock", "", 32, 32, 2, {16, 16}, {-16, -16, 16, 16}});
    sprites.add({"sTree", "", 96, 96, 9, {48, 48}, {-16, -16, 16, 16}});
    sprites.add({"sShell", "", 12, 6, 1, {6, 3}, {-6, -3, 6, 3}});
    sprites.add({"sBunker", "", 64, 64, 1, {32, 32}, {-32, -32, 32, 32}});
    world = std::make_unique<World>(eng::Platform{&draw, &draw, &audio, &effects, &sprites});
    World& w = *world;
    w.set_broad_phase(mode);
    const auto still = [](World&, Entity& e) { e.set_frame_speed(0); };
    // No plain oStatics is created; the contact rules name it to reach the bunkers, which have it
    // as their parent.
    w.define(Kind("oStatics"));
    w.define(Kind("oBunker").parent("oStatics").sprite("sBunker"));
    w.define(Kind("oShrubs").sprite("sShrub").depth(3).on_create(still));
    w.define(Kind("oRocks").sprite("sRock").depth(3).on_create(still));
    // A tree that touches a bunker removes itself, so fewer than the 600 scattered may remain.
    w.define(Kind("oTree")
                 .sprite("sTree")
                 .depth(-3)
                 .solid()
                 .on_create(still)
                 .on_contact("oStatics", [](World& ww, Entity& self, Entity&) { ww.remove(self); })
                 .on_contact("oShell", [this](World&, Entity&, Entity&) { ++contacts; }));
    w.define(Kind("oShell")
                 .sprite("sShell")
                 .on_contact("oStatics", [this](World&, Entity&, Entity&) { ++contacts; })
                 .on_update([](World& ww, Entity& e) {
                   // Keep the field's density steady: turn back at the scene's edges.
                   if (e.x() < 0 || e.x() > ww.scene_width()) e.set_direction(180 - e.direction());
                   // In degrees, a heading of 30 becomes 150 at a side edge and -30 at the top or
                   // bottom; in a corner both turns apply.
                   if (e.y() < 0 || e.y() > ww.scene_height()) e.set_direction(-e.direction());
                 }));
    // The order matters: everything is switched off, then what lies in view is switched on again.
    // Reversed, no scenery would stay active. Bunkers and shells are not listed, so the cull never
    // switches them off.
    w.define(Kind("oCull").on_update([](World& ww, Entity&) {
      for (const char* k : {"oTree", "oRocks", "oShrubs"}) ww.deactivate_kind(ww.kind(k));
      ww.activate_inside(ww.view().rect());
    }));
    // The view is centred on the field: 1360 + 640 = 2000 and 696 + 360 = 1056, half of 4000 and
    // of 2112.
    w.add_scene({"rLvl1", 4000, 2112, {1360, 696, 1280, 720}, {}, {}});
    w.start();
    // The fixed seed gives both broad phases the same field. All placements draw from this one
    // sequence, so changing one count shifts everything placed after it.
    eng::Rng layout(2024);
    auto scatter = [&](const char* kind, int n) {
      for (int i = 0; i < n; ++i)
        w.create(kind, layout.random_range(0, 4000), layout.random_range(0, 2112));
    };
    scatter("oBunker", 20);
    scatter("oShrubs", 3000);
    scatter("oRocks", 1000);
    scatter("oTree", 600);
    for (int i = 0; i < 300; ++i) {
      Entity& s = w.create("oShell", layout.random_range(0, 4000), layout.random_range(0, 2112));
      s.set_speed(8);
      s.set_direction(layout.random_range(0, 360));
    }
    w.create("oCull", 0, 0);
    // One untimed step runs the first cull over the full field, so the timed frames start with
    // distant scenery already inactive.
    w.step();
  }
};

// The world is built before the timed loop, so only its steps are measured. The sprite total is
// divided by the iterations: 50,000 over 100 frames reads as 500.
void battle_frame(benchmark::State& state, eng::BroadPhase mode) {
  BattleWorld b(mode);
  for (auto _ : state) b.world->step();
  state.counters["entities"] = static_cast<double>(b.world->live_count());
  state.counters["sprites/frame"] =
      benchmark::Counter(static_cast<double>(b.draw.sprites), benchmark::Counter::kAvgIterations);
}

void BM_BattleFrame_Grid(benchmark::State& s) { battle_frame(s, eng::BroadPhase::Grid); }
void BM_BattleFrame_AllPairs(benchmark::State& s) { battle_frame(s, eng::BroadPhase::AllPairs); }

}  // namespace

// Target: the grid's median under 0.1 ms on one core.
BENCHMARK(BM_BattleFrame_Grid)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
// Reports the mean, median and spread of the three repetitions, not each single time.
BENCHMARK(BM_BattleFrame_AllPairs)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
