#pragma once
// Where the GUI's frame (gui_w x 720 units) sits in a window of any shape: as large as fits,
// centred, with black bars on the two sides that are left over. A window between 4:3 and
// 21:9 is filled by a GUI of its own shape.
#include "engine/geometry.hpp"

namespace eng::sdl {

struct Letterbox {
  double x = 0, y = 0;  // the frame's top-left corner in window units
  double scale = 1;     // window units per GUI unit
  double gui_w = 1280;  // the frame's width in GUI units
};

// The width of the GUI that fills a window `width` x `height` (points or pixels alike), or
// comes nearest to it.
[[nodiscard]] int fitting_gui_width(double width, double height);

// The letterbox of a frame `gui_w` units wide in a window `width` x `height`.
[[nodiscard]] Letterbox letterbox(double width, double height, double gui_w);

// A window point to GUI units; points in the bars fall outside the GUI's screen (see
// gui_screen in draw.hpp).
[[nodiscard]] Vec2 window_to_gui(Vec2 window, const Letterbox& box);

}  // namespace eng::sdl
