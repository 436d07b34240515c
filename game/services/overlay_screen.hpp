#pragma once
// What the game's own screens over the game (the leaderboard, the rewarded reel, the pause)
// share: they pause the game under them and draw on the GUI layer above everything; the
// leaderboard and the reel close by a tap on their close control or by Esc or Backspace (the
// phone's Back).
#include <string_view>

#include "engine/world.hpp"
#include "game/state/kinds.hpp"

namespace game {

// Above the HUD, the banners and the offers.
inline constexpr double kOverlayDepth = -100;

// A kind for such a screen: each entity pauses the game under it from its creation (then runs
// `then`).
eng::Kind overlay_kind(GameKind name, eng::Handler then = {});
// The same, and Esc and Backspace run `close` on it.
eng::Kind overlay_screen_kind(GameKind name, eng::Handler close, eng::Handler then = {});

// A small round close control with a cross, in GUI units; whether a tap point is on it.
void draw_close_cross(eng::Canvas& g, eng::Vec2 centre, double radius);
[[nodiscard]] bool on_close_cross(eng::Vec2 tap, eng::Vec2 centre, double radius);

// Darkens the whole screen under a screen's panel.
void dim_screen(eng::Canvas& g, double alpha);

// A plain button of a screen's panel: a dark rounded box with a silver rim and its label.
void draw_text_button(eng::Canvas& g, const eng::Rect& r, std::string_view label, eng::Color ink,
                      eng::Font font = eng::Font::F1);

}  // namespace game
