#pragma once
// The last frame drawn, call by call, so that it can be drawn again into a texture: the
// picture a frozen scene keeps, or a screenshot, where frames go straight into the window and
// leave no picture of their own behind.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw.hpp"

namespace eng::sdl {

class FrameRecord {
 public:
  // A frame begins: what is recorded from now on belongs to it.
  void begin(const View& view);
  // The frame is complete and becomes the one replay() draws.
  void end();
  void layer(Layer layer);
  void sprite(const SpriteDraw& s);
  void rect(const Rect& r, Color c, double alpha, bool outline);
  void round_rect(const Rect& r, double radius, Color c, double alpha, bool outline);
  void line(Vec2 a, Vec2 b, double width, Color c, double alpha);
  void circle(Vec2 centre, double radius, Color c, double alpha, bool outline);
  void text(Vec2 pos, std::string_view text, const TextStyle& style);
  // A square of a cached layer; what is recorded until end_square() is what was painted of it
  // straight onto the frame, if it was.
  void begin_square(ChunkKey key, const Rect& area, std::uint64_t version);
  void end_square();
  void backdrop(double brightness);

  [[nodiscard]] bool complete() const { return complete_; }
  // Draws the last complete frame onto `to`, from begin_frame to end_frame. A square painted
  // straight onto the frame is painted so again; the others come without a painter, and `to`
  // shows the pictures it keeps of them, or nothing.
  void replay(DrawBackend& to) const;

 private:
  enum class Type { Layer, Sprite, Rect, RoundRect, Line, Circle, Text, Square, Backdrop };
  struct Op {
    Type type;
    std::size_t square_end = 0;  // of a square: the op after what was painted of it
    Layer layer = Layer::World;
    SpriteDraw sprite;
    Rect rect;
    Vec2 a, b;
    double size = 0;  // a corner's radius, a line's width, a circle's radius, a brightness
    Color color;
    double alpha = 1;
    bool outline = false;
    TextStyle style;
    std::size_t text = 0;  // in texts_
    ChunkKey key;
    std::uint64_t version = 0;
  };
  struct Frame {
    View view;
    std::vector<Op> ops;
    std::vector<std::string> texts;
  };
  static Op shape(Type type, Color c, double alpha, bool outline);
  // The ops [from, to) of the last frame onto `to`.
  void replay(std::size_t from, std::size_t to_op, Canvas& to) const;

  Frame drawing_, last_;
  std::size_t square_ = 0;  // the square being recorded
  bool complete_ = false;
};

}  // namespace eng::sdl
