#pragma once
// The player's tank and crewman stay a little inside the scene's edges, where the camera can
// show them and the supplies dropped for them can be reached.
#include <algorithm>

#include "engine/world.hpp"

namespace game {

inline constexpr double kSceneMargin = 32;

// Whether `v` lies at least the margin inside the scene's width (or, with `vertical`, height).
inline bool within_margin(const eng::World& w, double v, bool vertical) {
  const double extent = vertical ? w.scene_height() : w.scene_width();
  return v >= kSceneMargin && v <= extent - kSceneMargin;
}

// Moves `e` back to the margin wherever it lies beyond it.
inline void hold_inside_scene(eng::World& w, eng::Entity& e) {
  const double x = std::clamp(e.x(), kSceneMargin, w.scene_width() - kSceneMargin);
  const double y = std::clamp(e.y(), kSceneMargin, w.scene_height() - kSceneMargin);
  if (x != e.x() || y != e.y()) e.set_pos(x, y);
}

}  // namespace game
