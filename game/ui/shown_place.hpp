#pragma once
// Buttons drawn away from where they stand, to keep clear of what lies there, answer a tap
// where they are drawn as well as on their own place.
#include "engine/world.hpp"

namespace game {

// Whether the tap being handled lies on `e`'s shape moved to `shown_at`, when that differs
// from its place (a tap on its place is its own tap handler's).
inline bool tapped_where_shown(const eng::World& w, const eng::Entity& e, eng::Vec2 shown_at) {
  if (shown_at.x == e.x() && shown_at.y == e.y()) return false;
  return e.box().translated(shown_at.x - e.x(), shown_at.y - e.y()).contains(w.tap_point());
}

}  // namespace game
