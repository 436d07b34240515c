// One drawn frame of a battle view at 1280 x 720: the road, shrubs and rocks with their
// shadows, trees with two shadows each, a few tanks, and the HUD line and icons redrawn every
// frame, about 600 sprite draws in all; on the default accelerated renderer and on the
// software one.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/random.hpp"
#include "engine/sdl/sdl_draw.hpp"
#include "engine/sdl/sdl_platform.hpp"
#include "engine/sdl/sdl_session.hpp"

namespace {

namespace fs = std::filesystem;
using eng::SpriteDraw;
using eng::Vec2;

// A flat drawing in the game's manner: a filled shape with a darker outline and a highlight.
std::string drawing(int w, int h, int frames, const char* fill, const char* line, bool round) {
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w * frames) +
                    "\" height=\"" + std::to_string(h) + "\">";
  for (int f = 0; f < frames; ++f) {
    const int x = f * w;
    if (round) {
      svg += "<circle cx=\"" + std::to_string(x + w / 2) + "\" cy=\"" + std::to_string(h / 2) +
             "\" r=\"" + std::to_string(w / 2 - 2) + "\" fill=\"" + fill + "\" stroke=\"" + line +
             "\" stroke-width=\"2\"/><circle cx=\"" + std::to_string(x + w / 3) + "\" cy=\"" +
             std::to_string(h * 2 / 3) + "\" r=\"" + std::to_string(w / 6) +
             "\" fill=\"#ffffff\" fill-opacity=\"0.2\"/>";
    } else {
      svg += "<rect x=\"" + std::to_string(x + 2) + "\" y=\"2\" width=\"" + std::to_string(w - 4) +
             "\" height=\"" + std::to_string(h - 4) + "\" rx=\"4\" fill=\"" + fill +
             "\" stroke=\"" + line + "\" stroke-width=\"2\"/>";
    }
  }
  return svg + "</svg>";
}

struct BattleAssets {
  fs::path dir = fs::temp_directory_path() / ("sf_draw_bench_" + std::to_string(::getpid()));
  eng::SpriteCatalog sprites;

  BattleAssets() {
    fs::create_directories(dir / "sprites");
    fs::create_directories(dir / "fonts");
    for (const char* font : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"})
      fs::copy_file(fs::path(SF_FONT_DIR) / font, dir / "fonts" / font,
                    fs::copy_options::overwrite_existing);
    add("sDirtRoad", 96, 64, 1, "#8a7350", "#5e4e36", false);
    add("sShrubs", 32, 32, 5, "#4f7a34", "#2f4a1f", true);
    add("sRocks", 32, 32, 2, "#8c8c84", "#55554f", true);
    add("sTree", 96, 96, 1, "#3d6b2b", "#22401a", true);
    add("sHull", 64, 40, 1, "#c8c8c0", "#404040", false);
    add("sTurret", 48, 24, 1, "#d0d0c8", "#404040", false);
    add("sGui_Icons", 32, 32, 4, "#e0c040", "#604010", true);
    add("sDpad", 288, 288, 1, "#ffffff", "#000000", false);
  }
  ~BattleAssets() { fs::remove_all(dir); }

  void add(const std::string& name, int w, int h, int frames, const char* fill, const char* line,
           bool round) {
    std::ofstream(dir / "sprites" / (name + ".svg")) << drawing(w, h, frames, fill, line, round);
    sprites.add({name, name + ".svg", w, h, frames, {w / 2.0, h / 2.0}, {}});
  }
};

// What one battle frame draws in the world layer, in drawing order.
std::vector<SpriteDraw> battle_view(const eng::SpriteCatalog& sprites) {
  eng::Rng rng(7);
  std::vector<SpriteDraw> out;
  auto put = [&](const char* name, Vec2 at, double angle, int shadows, double frame = 0) {
    for (int i = shadows; i >= 1; --i) {
      const double d = 6.0 * i;
      out.push_back({sprites.id(name), frame, {at.x + d, at.y - d}, 1, 1, angle, eng::kBlack, 0.25});
    }
    out.push_back({sprites.id(name), frame, at, 1, 1, angle, eng::kWhite, 1});
  };
  auto anywhere = [&] { return Vec2{rng.random_range(-48, 1328), rng.random_range(-48, 768)}; };
  for (int k = 0; k < 14; ++k) put("sDirtRoad", {32.0 + 96 * k, 400}, 0, 0);
  for (int i = 0; i < 130; ++i) put("sShrubs", anywhere(), rng.random_range(0, 360), 1, static_cast<double>(rng.irandom(4)));
  for (int i = 0; i < 50; ++i) put("sRocks", anywhere(), rng.random_range(0, 360), 1, static_cast<double>(rng.irandom(1)));
  for (int i = 0; i < 4; ++i) {
    const Vec2 at{200.0 + 280 * i, 400};
    put("sHull", at, 90.0 * i, 1);
    put("sTurret", at, 45.0 * i, 1);
  }
  for (int i = 0; i < 60; ++i) put("sTree", anywhere(), rng.random_range(0, 360), 2);
  return out;
}

void hud(eng::DrawBackend& d, const eng::SpriteCatalog& sprites, long long frame) {
  const long long score = frame / 30 * 10;  // changes once a second, like a battle's score
  d.rect({0, 0, 1280, 64}, eng::kBlack, 0.5, false);
  d.text({8, 12},
         "Score: " + std::to_string(score) + "    Highscore: 125000    Enemies: 23    Level: 4",
         {eng::Font::F1, eng::kWhite, 1, eng::HAlign::Left, eng::VAlign::Middle});
  for (int i = 0; i < 6; ++i) {
    d.sprite({sprites.id("sGui_Icons"), static_cast<double>(i % 4), {16.0 + 112 * i, 44}});
    d.text({40.0 + 112 * i, 32}, std::to_string(100 + i * 7), {eng::Font::F1, eng::kYellow});
  }
  d.sprite({sprites.id("sDpad"), 0, {144, 576}, 1, 1, 0, eng::kWhite, 0.5});
  d.sprite({sprites.id("sDpad"), 0, {1136, 624}, 1, 1, 0, eng::kWhite, 0.5});
}

void BM_BattleFrame(benchmark::State& state, const char* renderer) {
  BattleAssets assets;
  eng::sdl::Options o;
  o.assets = assets.dir;
  o.offscreen = true;
  o.silent = true;
  o.renderer = renderer;
  eng::sdl::SdlSession session(o);
  eng::sdl::SdlDraw draw(session.renderer(), session.output_scale(), assets.sprites, assets.dir);
  const std::vector<SpriteDraw> view = battle_view(assets.sprites);
  SDL_RendererInfo info;
  SDL_GetRendererInfo(session.renderer(), &info);
  state.SetLabel(info.name);
  long long frame = 0;
  Uint32 pixel = 0;
  const SDL_Rect corner{0, 0, 1, 1};
  for (auto _ : state) {
    draw.begin_frame({0, 0, 1280, 720});
    draw.begin_layer(eng::Layer::World);
    for (const SpriteDraw& s : view) draw.sprite(s);
    draw.begin_layer(eng::Layer::Gui);
    hud(draw, assets.sprites, frame++);
    draw.end_frame();
    // Reading a pixel back waits for the renderer, so that its queued work is in the time.
    SDL_RenderReadPixels(session.renderer(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    benchmark::DoNotOptimize(pixel);
  }
  state.counters["sprites"] = static_cast<double>(view.size() + 8);
}

BENCHMARK_CAPTURE(BM_BattleFrame, accelerated, "")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_BattleFrame, software, "software")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
