#pragma once
#include "engine/world.hpp"

namespace game {

// Every enemy round and shell flies at this speed; a thrown hand grenade at the slower one.
inline constexpr double kEnemyShotSpeed = 8;
inline constexpr double kGrenadeThrowSpeed = 6;

// Sends a projectile just created by an enemy toward `target` (where the player's tank is now;
// no lead) at `speed`, drawn along its flight. Not for the grenade, which keeps its own spin.
void aim_at(eng::Entity& shot, eng::Vec2 target, double speed);

// Everything the enemy fires at the player's tank: shells and machine-gun rounds of turrets and
// emplacements, soldiers' rifle bullets, bazooka rockets and hand grenades, and the grenade's
// burst. The armor each one costs is the hull's own rule; the `damage` field, where a kind has
// one, is set by the shooter right after creating it.
void register_enemy_fire(eng::World& w);

}  // namespace game
