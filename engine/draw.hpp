#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/color.hpp"
#include "engine/geometry.hpp"
#include "engine/sprites.hpp"

namespace eng {

enum class Font { F0, F1, F2, F3, F4 };
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// The GUI layer is always 720 units high; its width follows the screen's shape, from 4:3 to
// 21:9. Layouts are made for the middle 1280 units, which keep their coordinates (0 to 1280)
// at any width: on a wider screen the GUI reaches past them to both sides, into negative x on
// the left and past 1280 on the right.
inline constexpr double kGuiWidth = 1280;
inline constexpr double kGuiHeight = 720;
inline constexpr double kGuiMinWidth = 960;
inline constexpr double kGuiMaxWidth = 1680;

// The whole GUI layer of a screen `gui_w` units wide, in GUI units.
[[nodiscard]] constexpr Rect gui_screen(double gui_w) {
  return {(kGuiWidth - gui_w) / 2, 0, (kGuiWidth + gui_w) / 2, kGuiHeight};
}

// Camera view: the part of the scene shown, in scene units, and the width of the GUI layer
// drawn over it.
struct View {
  double x = 0, y = 0, w = 1280, h = 720;
  double gui_w = kGuiWidth;
  [[nodiscard]] Rect rect() const { return {x, y, x + w, y + h}; }
};

struct SpriteDraw {
  SpriteId sprite = kNoSprite;
  double frame = 0;
  Vec2 pos;
  double xscale = 1, yscale = 1;
  double angle = 0;  // degrees counter-clockwise
  Color tint = kWhite;
  double alpha = 1;
};

struct TextStyle {
  Font font = Font::F0;
  Color color = kWhite;
  double alpha = 1;
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
};

// Text centred both ways on its point, as labels on buttons and banners are.
constexpr TextStyle centred(Font f, Color c, double alpha = 1) {
  return {f, c, alpha, HAlign::Center, VAlign::Middle};
}

// What draw handlers draw on. Coordinates are scene units during the world and end-of-frame
// draws and GUI units during the GUI draw; the backend maps them.
class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void sprite(const SpriteDraw& s) = 0;
  virtual void rect(const Rect& r, Color c, double alpha, bool outline) = 0;
  virtual void round_rect(const Rect& r, double radius, Color c, double alpha, bool outline) = 0;
  virtual void line(Vec2 a, Vec2 b, double width, Color c, double alpha) = 0;
  virtual void circle(Vec2 centre, double radius, Color c, double alpha, bool outline) = 0;
  // `\n` breaks lines.
  virtual void text(Vec2 pos, std::string_view text, const TextStyle& style) = 0;
};

enum class Layer { World, Gui };

// A text as a frame showed it, for tests to check sizes and overlaps: its words (lines joined
// by `\n`), its box and the height of its font in GUI units, that height in window units
// (points on a desktop, CSS pixels in a page), and the layer it was drawn on.
struct DrawnText {
  std::string text;
  Rect box;
  double size = 0;
  double px = 0;
  Layer layer = Layer::Gui;  // a world text stands on the field (a label over an enemy)
};

// Cached layers are cut into squares of this many scene units: small enough that the squares
// a view overlaps hold little more than the view.
inline constexpr double kLayerChunk = 256;

// One square of a cached layer: which layer (a scene may show the same square two ways), and
// its column and row, from the scene's origin in steps of kLayerChunk.
struct ChunkKey {
  int layer = 0;
  int col = 0, row = 0;
  friend bool operator==(const ChunkKey&, const ChunkKey&) = default;
};

// The presentation side of drawing: a frame is begun with the camera view, drawn layer by
// layer, then ended (presented).
class DrawBackend : public Canvas {
 public:
  virtual void begin_frame(const View& view) = 0;
  virtual void begin_layer(Layer layer) = 0;
  virtual void end_frame() = 0;

  // One square of the world's bottom layer, the part that rarely changes: `paint` draws, in
  // scene units, every piece that reaches into `area`, and draws the same for as long as
  // `version` stays the same, so a back-end may keep the picture and skip `paint`. The layer
  // lies on the bare ground colour under everything else; a back-end may cover what was drawn
  // before it. This one draws straight onto the frame, and only the pieces whose position lies
  // inside `area`, so that a piece over a border is drawn once.
  virtual void cached_layer(ChunkKey key, const Rect& area, std::uint64_t version,
                            const std::function<void(Canvas&)>& paint);
  // The scene changed: no square kept so far is asked for again.
  virtual void forget_cached_layers() {}

  // A scene frozen under an overlay stays in sight. Backdrops stack, one for each overlay over
  // another: push_backdrop, called before begin_frame, keeps the last frame presented on top,
  // and says whether it could (back-ends without pictures of their own cannot, and the frozen
  // scene then shows its bare ground); pop_backdrop lets the top one go; draw_backdrop, in the
  // world layer, covers the whole frame with the top one, darkened to `brightness` (0 black,
  // 1 as it was).
  [[nodiscard]] virtual bool push_backdrop() { return false; }
  virtual void pop_backdrop() {}
  virtual void draw_backdrop(double /*brightness*/) {}

  // The texts of the last frame drawn, in the order drawn; none where the back-end cannot
  // measure text.
  [[nodiscard]] virtual const std::vector<DrawnText>& drawn_texts() const;
  // The filled rounded boxes (panels, buttons) the last frame drew on the GUI layer, in GUI
  // units, in the order drawn; none where drawn_texts lists none.
  [[nodiscard]] virtual const std::vector<Rect>& drawn_panels() const;
};

// What DrawBackend::cached_layer does by default, on any canvas.
void paint_pieces_inside(Canvas& canvas, const Rect& area,
                         const std::function<void(Canvas&)>& paint);

}  // namespace eng
