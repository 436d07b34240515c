#pragma once
#include <span>

namespace game {

// How a hull id looks, sounds and marks the ground.
struct HullLook {
  const char* sprite;
  int frame;
  bool wheeled;        // the wheeled engine sound, else the tracked one
  const char* tracks;  // track-mark sprite; null for the track mark's own
  int track_spacing;   // frames between marks
};

// Ids 0 to 21; id 0 (no hull bought) looks like the first standard hull.
const HullLook& hull_look(double body);
std::span<const HullLook> hull_looks();

// Standard hulls (ids up to 9) are tinted this green; premium hulls keep their colours.
inline bool hull_is_tinted(double body) { return body <= 9; }

}  // namespace game
