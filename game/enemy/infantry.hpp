#pragma once
#include "engine/world.hpp"

namespace game {

// Enemy soldiers `oSoldier1`, riflemen and bazooka men who turn toward the player's tank, throw
// grenades at it close by and shoot at it when they see it; what a killed one leaves behind,
// the body `oDeadSoldier1` and its pool of blood `oBlood`.
void register_infantry(eng::World& w);

}  // namespace game
