// The drawing of a real fight: the fight of battle_bench on rLvl1, with the game's own sprites
// and fonts, drawn frame by frame into a 1280 x 720 window on SDL's offscreen driver, on the
// accelerated and on the software renderer. Beside each, in the same run, a minimal program
// draws the same frames (recorded from the same fight) straight into the window with bare SDL
// calls: what the game spends beyond it is the back-end's and the world's own work. Each
// repetition draws kCycle frames of the fight from its start, both programs rasterising their
// text and painting the ground's squares as they first show them, as on entering the battle.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/particles.hpp"
#include "engine/sdl/sdl_draw.hpp"
#include "engine/sdl/sdl_platform.hpp"
#include "engine/sdl/sdl_session.hpp"
#include "engine/silent.hpp"
#include "engine/world.hpp"
#include "fight.hpp"
#include "game/game.hpp"
#include "minimal_draw.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int kCycle = 150;

const fs::path kAssets = SF_BUILT_ASSETS;

struct Window {
  eng::sdl::SdlSession session;
  eng::SpriteCatalog catalog = eng::SpriteCatalog::load(kAssets / "sprites.json");

  explicit Window(const char* renderer) : session(options(renderer)) {}
  static eng::sdl::Options options(const char* renderer) {
    eng::sdl::Options o;
    o.assets = kAssets;
    o.offscreen = true;
    o.silent = true;
    o.renderer = renderer;
    return o;
  }
  // Reading a pixel back waits for the renderer, so that its queued work is in the time.
  void wait() {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(session.renderer(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    benchmark::DoNotOptimize(pixel);
  }
  void label(benchmark::State& state) {
    SDL_RendererInfo info;
    SDL_GetRendererInfo(session.renderer(), &info);
    state.SetLabel(info.name);
  }
};

// The fight, drawn on `draw`.
struct Fight {
  fs::path dir = fs::temp_directory_path() / ("sf_draw_bench_" + std::to_string(::getpid()));
  eng::SilentAudio audio;
  eng::ParticleEffects effects;
  eng::World world;
  game::GameState state{game::Campaign{}, eng::Storage(dir)};
  int frame = 0;

  Fight(eng::DrawBackend& draw, const eng::SpriteCatalog& catalog)
      : world(eng::Platform{&draw, &draw, &audio, &effects, &catalog}) {
    fs::create_directories(dir);
    world.rng().reseed(7);
    game::register_game(world, kAssets, state);
    world.start();
    bench::arm_fight(world, state);
  }
  ~Fight() { fs::remove_all(dir); }
  // The next frame; false once the cycle is through.
  bool step() {
    bench::fight_input(world, frame);
    world.step(true);
    return ++frame < kCycle;
  }
  // Back to the start of the fight.
  void again() {
    bench::arm_fight(world, state);
    effects.clear();
    frame = 0;
  }
};

void BM_DrawFight(benchmark::State& state, const char* renderer) {
  Window window(renderer);
  eng::sdl::SdlDraw draw(window.session.renderer(), window.session.output_scale(), window.catalog,
                         kAssets);
  Fight fight(draw, window.catalog);
  window.label(state);
  for (auto _ : state) {
    const bool on = fight.step();
    window.wait();
    // Entering the battle again is no part of a frame; painting its squares afresh is.
    if (!on) {
      state.PauseTiming();
      fight.again();
      state.ResumeTiming();
    }
  }
}

void BM_DrawFightMinimal(benchmark::State& state, const char* renderer) {
  Window window(renderer);
  bench::RecordedFight recorded;
  {
    bench::FightRecorder recorder(recorded);
    Fight fight(recorder, window.catalog);
    while (fight.step()) {
    }
  }
  bench::MinimalDraw minimal(window.session.renderer(), window.catalog, kAssets, recorded);
  window.label(state);
  std::size_t i = 0;
  for (auto _ : state) {
    minimal.draw(i);
    window.wait();
    if (++i == recorded.frames.size()) {
      state.PauseTiming();
      minimal.forget_cached_layers();
      i = 0;
      state.ResumeTiming();
    }
  }
}

// Targets: the accelerated frame under 3 ms and the software one under 6 ms, each within 10%
// of the minimal program's beside it. Each run draws one cycle; for figures, ask for several
// (--benchmark_repetitions=5 --benchmark_report_aggregates_only=true) and read the medians.
#define DRAW_BENCH(renderer, name)                       \
  BENCHMARK_CAPTURE(BM_DrawFight, name, renderer)        \
      ->Unit(benchmark::kMillisecond)                    \
      ->Iterations(kCycle);                              \
  BENCHMARK_CAPTURE(BM_DrawFightMinimal, name, renderer) \
      ->Unit(benchmark::kMillisecond)                    \
      ->Iterations(kCycle)

DRAW_BENCH("", accelerated);
DRAW_BENCH("software", software);

}  // namespace
