#pragma once
// What leads a new player's eye from the briefing to its ENGAGE button: an arrow from the
// briefing's edge to the button, with a beat running down it, and a ring pulsing round the
// button. Drawing only.
#include <cstdint>

#include "engine/draw.hpp"

namespace game {

// On the GUI layer: `briefing` and `button` are where they are drawn, in GUI units; `frame`
// keeps the beat.
void draw_engage_pointer(eng::Canvas& g, const eng::Rect& briefing, const eng::Rect& button,
                         std::uint64_t frame);

}  // namespace game
