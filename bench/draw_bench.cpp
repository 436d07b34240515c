// One drawn frame of a battle view at 1280 x 720: the grass, the road, shrubs and rocks with
// their shadows, trees with two shadows each, a few tanks, and the HUD line and icons redrawn
// every frame, about 600 sprite draws in all; on the default accelerated renderer and on the
// software one. The ground (grass, road, shrubs, rocks) goes through the cached layer in
// squares whose versions stand, as in a battle: once with the camera standing, once with it
// scrolling 4 px a frame along the field, so that squares are copied at new offsets and now
// and then one is painted as it comes into view.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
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
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                    std::to_string(w * frames) + "\" height=\"" + std::to_string(h) + "\">";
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
    add_grass();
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
  // A 256 x 256 grass tile with lighter patches, its origin at its corner.
  void add_grass() {
    std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\">"
        "<rect width=\"256\" height=\"256\" fill=\"#667f3c\"/>";
    for (int i = 0; i < 6; ++i)
      svg += "<ellipse cx=\"" + std::to_string(30 + 40 * i) + "\" cy=\"" +
             std::to_string(40 + 35 * i) +
             "\" rx=\"30\" ry=\"22\" fill=\"#748d45\" fill-opacity=\"0.5\"/>";
    std::ofstream(dir / "sprites" / "sGrass.svg") << svg + "</svg>";
    sprites.add({"sGrass", "sGrass.svg", 256, 256, 1, {0, 0}, {}});
  }
};

// The field: a strip as tall as the view and kFieldWidth long, dressed as densely as the view
// of a battle.
constexpr double kFieldWidth = 4000, kFieldHeight = 720;
constexpr double kSpan = 1376;  // the width of ground that one view's pieces are spread over

struct Field {
  std::vector<SpriteDraw> ground;  // in drawing order
  std::vector<SpriteDraw> above;   // trees and tanks, in drawing order
};

// What a battle draws in the world layer, in drawing order: the ground pieces under the
// rest, as the world draws its ground layer.
Field battle_field(const eng::SpriteCatalog& sprites) {
  eng::Rng rng(7);
  Field out;
  auto put = [&](std::vector<SpriteDraw>& to, const char* name, Vec2 at, double angle, int shadows,
                 double frame = 0) {
    for (int i = shadows; i >= 1; --i) {
      const double d = 6.0 * i;
      to.push_back({sprites.id(name), frame, {at.x + d, at.y - d}, 1, 1, angle, eng::kBlack, 0.25});
    }
    to.push_back({sprites.id(name), frame, at, 1, 1, angle, eng::kWhite, 1});
  };
  auto anywhere = [&] {
    return Vec2{rng.random_range(-48, kFieldWidth + 48), rng.random_range(-48, kFieldHeight + 48)};
  };
  const int per_view = static_cast<int>(std::lround(kFieldWidth / kSpan));
  for (int k = 0; k < static_cast<int>(kFieldWidth / 96) + 1; ++k)
    put(out.ground, "sDirtRoad", {32.0 + 96 * k, 400}, 0, 0);
  for (int i = 0; i < 130 * per_view; ++i)
    put(out.ground, "sShrubs", anywhere(), rng.random_range(0, 360), 1,
        static_cast<double>(rng.irandom(4)));
  for (int i = 0; i < 50 * per_view; ++i)
    put(out.ground, "sRocks", anywhere(), rng.random_range(0, 360), 1,
        static_cast<double>(rng.irandom(1)));
  for (int i = 0; i < 60 * per_view; ++i)
    put(out.above, "sTree", anywhere(), rng.random_range(0, 360), 2);
  return out;
}

// The ground pieces of each square they reach into, in drawing order, as the world's ground
// layer keeps them.
std::map<std::pair<int, int>, std::vector<SpriteDraw>> squares_of(
    const std::vector<SpriteDraw>& ground, const eng::SpriteCatalog& sprites) {
  std::map<std::pair<int, int>, std::vector<SpriteDraw>> out;
  for (const SpriteDraw& s : ground) {
    const eng::SpriteInfo& info = sprites.info(s.sprite);
    const eng::Rect cell{-info.origin.x, -info.origin.y, info.cell_w - info.origin.x,
                         info.cell_h - info.origin.y};
    const eng::Rect r = eng::transformed_bounds(cell, s.pos, s.xscale, s.yscale, s.angle);
    for (int row = static_cast<int>(std::floor(r.top / eng::kLayerChunk));
         row < static_cast<int>(std::ceil(r.bottom / eng::kLayerChunk)); ++row)
      for (int col = static_cast<int>(std::floor(r.left / eng::kLayerChunk));
           col < static_cast<int>(std::ceil(r.right / eng::kLayerChunk)); ++col)
        out[{col, row}].push_back(s);
  }
  return out;
}

// The grass tiles over a square, inside the field.
void paint_grass(eng::Canvas& c, eng::SpriteId grass, const eng::Rect& area) {
  const double right = std::min(area.right, kFieldWidth),
               bottom = std::min(area.bottom, kFieldHeight);
  for (double y = std::max(0.0, std::floor(area.top / 256) * 256); y < bottom; y += 256)
    for (double x = std::max(0.0, std::floor(area.left / 256) * 256); x < right; x += 256)
      c.sprite({grass, 0, {x, y}});
}

// Four tanks in the middle of the view, where the camera keeps the player.
void tanks(eng::Canvas& c, const eng::SpriteCatalog& sprites, double view_x) {
  for (int i = 0; i < 4; ++i) {
    const Vec2 at{view_x + 200.0 + 280 * i, 400};
    for (const auto& [name, angle] : {std::pair{"sHull", 90.0 * i}, {"sTurret", 45.0 * i}}) {
      c.sprite({sprites.id(name), 0, {at.x + 6, at.y - 6}, 1, 1, angle, eng::kBlack, 0.25});
      c.sprite({sprites.id(name), 0, at, 1, 1, angle, eng::kWhite, 1});
    }
  }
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

void BM_BattleFrame(benchmark::State& state, const char* renderer, double scroll_px) {
  BattleAssets assets;
  eng::sdl::Options o;
  o.assets = assets.dir;
  o.offscreen = true;
  o.silent = true;
  o.renderer = renderer;
  eng::sdl::SdlSession session(o);
  eng::sdl::SdlDraw draw(session.renderer(), session.output_scale(), assets.sprites, assets.dir);
  const Field field = battle_field(assets.sprites);
  const auto squares = squares_of(field.ground, assets.sprites);
  const eng::SpriteId grass = assets.sprites.id("sGrass");
  SDL_RendererInfo info;
  SDL_GetRendererInfo(session.renderer(), &info);
  state.SetLabel(info.name);
  long long frame = 0, paints = 0;
  Uint32 pixel = 0;
  const SDL_Rect corner{0, 0, 1, 1};
  for (auto _ : state) {
    const double x = std::fmod(static_cast<double>(frame) * scroll_px, kFieldWidth - 1280);
    const eng::View view{x, 0, 1280, 720};
    draw.begin_frame(view);
    draw.begin_layer(eng::Layer::World);
    const eng::Rect seen = view.rect();
    for (int row = static_cast<int>(std::floor(seen.top / eng::kLayerChunk));
         row < static_cast<int>(std::ceil(seen.bottom / eng::kLayerChunk)); ++row) {
      for (int col = static_cast<int>(std::floor(seen.left / eng::kLayerChunk));
           col < static_cast<int>(std::ceil(seen.right / eng::kLayerChunk)); ++col) {
        const eng::Rect area{col * eng::kLayerChunk, row * eng::kLayerChunk,
                             (col + 1) * eng::kLayerChunk, (row + 1) * eng::kLayerChunk};
        const auto pieces = squares.find({col, row});
        draw.cached_layer({0, col, row}, area, 1, [&](eng::Canvas& c) {
          ++paints;
          paint_grass(c, grass, area);
          if (pieces != squares.end())
            for (const SpriteDraw& s : pieces->second) c.sprite(s);
        });
      }
    }
    for (const SpriteDraw& s : field.above) draw.sprite(s);
    tanks(draw, assets.sprites, x);
    draw.begin_layer(eng::Layer::Gui);
    hud(draw, assets.sprites, frame++);
    draw.end_frame();
    // Reading a pixel back waits for the renderer, so that its queued work is in the time.
    SDL_RenderReadPixels(session.renderer(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    benchmark::DoNotOptimize(pixel);
  }
  state.counters["squares_painted"] =
      benchmark::Counter(static_cast<double>(paints), benchmark::Counter::kAvgIterations);
}

void still(benchmark::State& state, const char* renderer) {
  BM_BattleFrame(state, renderer, 0);
}
void scrolling(benchmark::State& state, const char* renderer) {
  BM_BattleFrame(state, renderer, 4);
}

BENCHMARK_CAPTURE(still, accelerated, "")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(scrolling, accelerated, "")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(still, software, "software")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(scrolling, software, "software")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
