#pragma once
#include "engine/kind.hpp"

namespace game {

// The hull's rules for enemy fire: what each projectile and grenade blast costs the armor,
// the extra an open hatch costs, and the loss of the tank once the armor is gone.
// Returns the same kind, so that it chains into the hull's definition.
eng::Kind& add_damage_rules(eng::Kind& hull);

// The hull's timers: a track mark may be pressed again, the wreck smokes, the throttle keys
// are read, fuel is burnt.
enum HullTimer { kTrackMarkTimer, kWreckSmokeTimer, kDrivePollTimer, kFuelTickTimer };

}  // namespace game
