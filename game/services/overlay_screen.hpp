#pragma once
// What the game's own screens over the game (the leaderboard, the rewarded reel) share: they
// pause the game under them, draw on the GUI layer above everything, and close by a tap on
// their close control or by Esc (also the controller's Start) or Backspace (the phone's Back).
#include "engine/world.hpp"

namespace game {

// Above the HUD, the banners and the offers.
inline constexpr double kOverlayDepth = -100;

// A kind for such a screen: each entity pauses the game under it from its creation (then runs
// `then`), and Esc and Backspace run `close` on it.
eng::Kind overlay_screen_kind(const char* name, eng::Handler close, eng::Handler then = {});

// A small round close control with a cross, in GUI units; whether a tap point is on it.
void draw_close_cross(eng::Canvas& g, eng::Vec2 centre, double radius);
[[nodiscard]] bool on_close_cross(eng::Vec2 tap, eng::Vec2 centre, double radius);

// Darkens the whole screen under a screen's panel.
void dim_screen(eng::Canvas& g, double alpha);

}  // namespace game
