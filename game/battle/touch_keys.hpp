#pragma once
// The battle's on-screen keys: where they lie, and how their faces are drawn.
#include <array>
#include <string>

#include "engine/world.hpp"
#include "game/state/controls.hpp"

namespace game {

// Registers every battle key (the pads, the crewman's keys and the pause key in the HUD band);
// each holds its key code while touched, as the keyboard does.
void register_touch_keys(eng::World& w);
// Where the on-screen key of `action` stands on this screen (GUI units); empty for an action
// that has none (the pause key stands in the HUD band).
eng::Rect touch_key_face(const eng::World& w, Action action);
// The blocks of keys in the screen's bottom corners (GUI units, on this screen).
std::array<eng::Rect, 3> touch_pad_areas(const eng::World& w);
// The pads and what their keys show now: the hatch open or closed, the trucks left, the
// crewman's keys.
void draw_touch_keys(eng::World& w);
// The key or the controller's button that does `a`, as the player now plays.
[[nodiscard]] std::string action_key_name(eng::World& w, Action a);

}  // namespace game
