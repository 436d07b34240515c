#pragma once
// What the market's screens and the prize wheel say the same way.
#include "engine/world.hpp"

namespace game {

// The click every market and wheel button makes.
void button_sound(eng::World& w);

// Shows "Not enough funds/stars" at a point, in place of any such notice already shown.
void replace_short_funds_notice(eng::World& w, eng::Vec2 at);

}  // namespace game
