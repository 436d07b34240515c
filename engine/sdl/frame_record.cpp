/*
 * Stores a frame's draw calls as a list of ops and plays them back in the same order onto another
 * backend. Recording fills drawing_, and end() swaps it with last_, the only frame replay() reads,
 * so a finished frame stays available while the next one is recorded. What is painted inside a
 * square lies in the same list right behind its Square op, which notes where it ends.
 */
#include "engine/sdl/frame_record.hpp"

#include <algorithm>
#include <functional>
#include <utility>

namespace eng::sdl {

void FrameRecord::begin(const View& view) {
  drawing_.view = view;
  drawing_.ops.clear();
  drawing_.texts.clear();
}

void FrameRecord::end() {
  // The swap leaves the older frame in drawing_ until begin() clears it, so the vectors' memory is
  // used again.
  std::swap(drawing_, last_);
  complete_ = true;
}

void FrameRecord::layer(Layer layer) {
  Op op{Type::Layer};
  op.layer = layer;
  drawing_.ops.push_back(op);
}

void FrameRecord::sprite(const SpriteDraw& s) {
  Op op{Type::Sprite};
  op.sprite = s;
  drawing_.ops.push_back(op);
}

FrameRecord::Op FrameRecord::shape(Type type, Color c, double alpha, bool outline) {
  Op op{type};
  op.color = c;
  op.alpha = alpha;
  op.outline = outline;
  return op;
}

void FrameRecord::rect(const Rect& r, Color c, double alpha, bool outline) {
  Op op = shape(Type::Rect, c, alpha, outline);
  op.rect = r;
  drawing_.ops.push_back(op);
}

void FrameRecord::round_rect(const Rect& r, double radius, Color c, double alpha, bool outline) {
  Op op = shape(Type::RoundRect, c, alpha, outline);
  op.rect = r;
  op.size = radius;
  drawing_.ops.push_back(op);
}

void FrameRecord::line(Vec2 a, Vec2 b, double width, Color c, double alpha) {
  Op op = shape(Type::Line, c, alpha, false);
  op.a = a;
  op.b = b;
  op.size = width;
  drawing_.ops.push_back(op);
}

void FrameRecord::circle(Vec2 centre, double radius, Color c, double alpha, bool outline) {
  Op op = shape(Type::Circle, c, alpha, outline);
  op.a = centre;
  op.size = radius;
  drawing_.ops.push_back(op);
}

void FrameRecord::text(Vec2 pos, std::string_view text, const TextStyle& style) {
  Op op{Type::Text};
  op.a = pos;
  op.style = style;
  // The index is taken before the string is added, so it names the new one. The text is copied
  // because the view may not outlive the call.
  op.text = drawing_.texts.size();
  drawing_.texts.emplace_back(text);
  drawing_.ops.push_back(op);
}

void FrameRecord::begin_square(ChunkKey key, const Rect& area, std::uint64_t version) {
  Op op{Type::Square};
  op.key = key;
  op.rect = area;
  op.version = version;
  // An index stays valid when the list grows and moves its ops. There is one such index, so
  // squares must not be nested.
  square_ = drawing_.ops.size();
  drawing_.ops.push_back(op);
}

void FrameRecord::end_square() { drawing_.ops[square_].square_end = drawing_.ops.size(); }

void FrameRecord::backdrop(double brightness) {
  Op op{Type::Backdrop};
  op.size = brightness;
  drawing_.ops.push_back(op);
}

void FrameRecord::replay(DrawBackend& to) const {
  if (!complete_) return;
  to.begin_frame(last_.view);
  for (std::size_t i = 0; i < last_.ops.size(); ++i) {
    const Op& op = last_.ops[i];
    switch (op.type) {
      case Type::Layer:
        to.begin_layer(op.layer);
        break;
      case Type::Square: {
        // A square at op 5 with three ops painted has from 6 and end 9. An empty one has end 6,
        // and the maximum gives the same for one that was never closed.
        const std::size_t from = i + 1, end = std::max(op.square_end, from);
        std::function<void(Canvas&)> painted;
        // The painter reads last_ when it is called, so it must run before the next end() swaps
        // the frames.
        if (end > from) painted = [this, from, end](Canvas& c) { replay(from, end, c); };
        to.cached_layer(op.key, op.rect, op.version, painted);
        // The loop's own increment then lands on `end`, so the square's ops are not drawn a second
        // time.
        i = end - 1;
        break;
      }
      case Type::Backdrop:
        to.draw_backdrop(op.size);
        break;
      default:
        replay(i, i + 1, to);
        break;
    }
  }
  to.end_frame();
}

void FrameRecord::replay(std::size_t from, std::size_t to_op, Canvas& to) const {
  for (std::size_t i = from; i < to_op; ++i) {
    const Op& op = last_.ops[i];
    switch (op.type) {
      case Type::Sprite:
        to.sprite(op.sprite);
        break;
      case Type::Rect:
        to.rect(op.rect, op.color, op.alpha, op.outline);
        break;
      case Type::RoundRect:
        to.round_rect(op.rect, op.size, op.color, op.alpha, op.outline);
        break;
      case Type::Line:
        to.line(op.a, op.b, op.size, op.color, op.alpha);
        break;
      case Type::Circle:
        to.circle(op.a, op.size, op.color, op.alpha, op.outline);
        break;
      case Type::Text:
        to.text(op.a, last_.texts[op.text], op.style);
        break;
      case Type::Layer:
      case Type::Square:
      case Type::Backdrop:
        break;  // never painted inside a square
    }
  }
}

}  // namespace eng::sdl
