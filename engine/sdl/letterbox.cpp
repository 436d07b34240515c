/*
 * Fits the fixed-height GUI frame into a window and maps window points back through the resulting
 * offset and scale.
 */
#include "engine/sdl/letterbox.hpp"

#include <algorithm>

#include "engine/draw.hpp"
#include "engine/input.hpp"

namespace eng::sdl {

int fitting_gui_width(double width, double height) {
  if (!(width > 0 && height > 0)) return static_cast<int>(kGuiWidth);
  return clamp_gui_width(kGuiHeight * width / height);
}

Letterbox letterbox(double width, double height, double gui_w) {
  const double scale = std::min(width / gui_w, height / kGuiHeight);
  // An empty window gets scale 1, so that window_to_gui can still divide by it.
  if (!(scale > 0)) return {0, 0, 1, gui_w};
  // 1920 x 1200 at gui_w 1280: scale 1.5, bars of 60 above and below.
  return {(width - gui_w * scale) / 2, (height - kGuiHeight * scale) / 2, scale, gui_w};
}

Vec2 window_to_gui(Vec2 window, const Letterbox& box) {
  return {(window.x - box.x) / box.scale + gui_screen(box.gui_w).left,
          (window.y - box.y) / box.scale};
}

}  // namespace eng::sdl
