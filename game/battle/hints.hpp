#pragma once
// The battle's hints `oHint`: while the options ask for them, a new player is told, one thing at a
// time, how to drive, turn the turret, fire, use the machine gun, call a supply truck and leave
// the tank, in the words of what he plays with (the on-screen keys, the keyboard or a
// controller, as bound now). A hint goes once he does what it says, or after a few seconds; one
// whose action he has done never comes again. Drawing and words only: nothing here changes the
// battle.
#include "engine/world.hpp"

namespace game {

void register_hints(eng::World& w);
// Starts the hints of a battle beginning now, if the options ask for them and some are left.
void begin_hints(eng::World& w);

}  // namespace game
