#pragma once
// A bright stroke over a wider dark one, so that markers read on grass and trees alike.
#include "engine/draw.hpp"

namespace game {

inline void inked_line(eng::Canvas& g, eng::Vec2 a, eng::Vec2 b, double width, eng::Color colour) {
  g.line(a, b, width * 2, eng::kBlack, 0.6);
  g.line(a, b, width, colour, 0.95);
}

}  // namespace game
