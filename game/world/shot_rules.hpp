#pragma once
// What every projectile of the battle shares, the player's and the enemy's alike: how it ends
// and how structures stop it.
#include "engine/world.hpp"

namespace game {

// What stops a projectile at a structure.
enum class AtStructure {
  Standing,  // only a standing structure (hp above 0)
  Any,       // a wreck as well
};

void remove_self(eng::World& w, eng::Entity& e);
// A projectile is gone once it lies wholly outside the scene.
void leave_scene(eng::World& w, eng::Entity& e);
// It stops in a puff of dark smoke.
void stop_in_smoke(eng::World& w, eng::Entity& shot);
eng::ContactHandler structure_rule(AtStructure stop);
// Smoke and fire where a shell leaves the barrel.
void muzzle_flash(eng::World& w, eng::Vec2 at);

}  // namespace game
