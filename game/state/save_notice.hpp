#pragma once
// "Progress could not be saved": a short notice at the top of the screen when a save fails,
// shown once at the start of each run of failed saves. It lives outside the scenes, since most
// save points restart the game or change scene at once.
#include <cstdint>

#include "engine/world.hpp"

namespace game {

inline constexpr int kSaveNoticeFrames = 120;

struct SaveNotice {
  bool failing = false;           // the last save failed
  std::uint64_t until_frame = 0;  // the notice shows before this frame
};

// Records the outcome of a save at the current frame.
void note_save(SaveNotice& notice, bool saved, std::uint64_t frame);
// Draws the notice while it lasts (the world's GUI overlay).
void draw_save_notice(eng::World& w, const SaveNotice& notice);

}  // namespace game
