#pragma once

namespace game {

// How a hull id looks, sounds and marks the ground in battle.
struct HullLook {
  const char* sprite;
  int frame;
  bool wheeled;        // the wheeled engine sound, else the tracked one
  const char* tracks;  // track-mark sprite; null for the track mark's own
  int track_spacing;   // frames between marks
};

// Ids 1 to 21 as the catalogue draws them in battle; id 0 (no hull bought), and anything out of
// range, looks like the first standard hull.
HullLook hull_look(int body);

}  // namespace game
