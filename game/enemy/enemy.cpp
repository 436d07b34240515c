/*
 * Defines the group `oEnemies` ahead of the soldier and tank kinds, which name it as their parent.
 */
#include "game/enemy/enemy.hpp"

#include "game/enemy/emplacements.hpp"
#include "game/enemy/enemy_fire.hpp"
#include "game/enemy/enemy_tank.hpp"
#include "game/enemy/infantry.hpp"
#include "game/state/kinds.hpp"

namespace game {

void register_enemy(eng::World& w) {
  w.define(eng::Kind(oEnemies));
  register_infantry(w);
  register_enemy_fire(w);
  register_emplacements(w);
  register_enemy_tank(w);
}

}  // namespace game
