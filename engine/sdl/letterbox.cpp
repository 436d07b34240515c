/*
 * Fits the frame by the smaller of the two ratios and undoes that placement for window points.
 */
#include "engine/sdl/letterbox.hpp"

#include <algorithm>

#include "engine/draw.hpp"

namespace eng::sdl {

Letterbox letterbox(double width, double height) {
  const double scale = std::min(width / kGuiWidth, height / kGuiHeight);
  // The negated test catches NaN too; the default scale of 1 keeps window_to_gui from dividing by
  // zero.
  if (!(scale > 0)) return {};
  return {(width - kGuiWidth * scale) / 2, (height - kGuiHeight * scale) / 2, scale};
}

Vec2 window_to_gui(Vec2 window, const Letterbox& box) {
  return {(window.x - box.x) / box.scale, (window.y - box.y) / box.scale};
}

}  // namespace eng::sdl
