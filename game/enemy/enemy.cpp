#include "game/enemy/enemy.hpp"

namespace game {

void register_enemy(eng::World& w) {
  w.define(eng::Kind("oEnemies"));
  w.define(eng::Kind("oSoldier1").parent("oEnemies"));
  w.define(eng::Kind("oTank_ai").parent("oEnemies"));
}

}  // namespace game
