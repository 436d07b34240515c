#pragma once
// Where the 1280 x 720 frame sits in a window of any shape: as large as fits, centred, with
// black bars on the two sides that are left over.
#include "engine/geometry.hpp"

namespace eng::sdl {

struct Letterbox {
  double x = 0, y = 0;  // the frame's top-left corner in window units
  double scale = 1;     // window units per GUI unit
};

// The letterbox of the frame in a window `width` x `height` (points or pixels alike).
[[nodiscard]] Letterbox letterbox(double width, double height);

// A window point to GUI units; points in the bars fall outside 0..1280 x 0..720.
[[nodiscard]] Vec2 window_to_gui(Vec2 window, const Letterbox& box);

}  // namespace eng::sdl
