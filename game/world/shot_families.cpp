/*
 * Keeps the way a shot strikes as numeric fields on its kind: the builders write them under a
 * group parent, and the readers cast them back from a live entity. A field's name and order of
 * meaning must therefore agree between builder and reader.
 */
#include "game/world/shot_families.hpp"

namespace game {

using namespace eng::literals;

eng::Kind player_shot(GameKind kind, Strike strike) {
  return eng::Kind(kind).parent(oPlayerShots).field("strike", static_cast<double>(strike));
}

eng::Kind enemy_shot(GameKind kind, const EnemyHit& hit) {
  return eng::Kind(kind)
      .parent(oEnemyShots)
      .field("enemy_strike", static_cast<double>(hit.strike))
      .field("armor_cost", hit.cost)
      .field("hatch_extra", hit.hatch_extra)
      .field("infantry", hit.infantry ? 1.0 : 0.0);
}

Strike strike_of(const eng::Entity& shot) { return static_cast<Strike>(shot.num("strike"_f)); }

EnemyHit enemy_hit_of(const eng::Entity& shot) {
  return {static_cast<EnemyStrike>(shot.num("enemy_strike"_f)), shot.num("armor_cost"_f),
          shot.num("hatch_extra"_f), shot.num("infantry"_f) != 0};
}

void register_shot_families(eng::World& w) {
  w.define(eng::Kind(oPlayerShots));
  w.define(eng::Kind(oEnemyShots));
}

}  // namespace game
