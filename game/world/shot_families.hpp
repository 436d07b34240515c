#pragma once
// The two families of fire, as group kinds: `oPlayerShots`, everything the player's tank and
// crewman fire that strikes a target, blasts and bursts included, and `oEnemyShots`, the same
// for the enemy. Each member carries how it strikes; each target has one contact rule with a
// family and reads there what struck it.
#include "engine/world.hpp"
#include "game/state/kinds.hpp"

namespace game {

// How a member of the player's fire strikes.
enum class Strike {
  Shell,       // cannon shells
  Howitzer,    // howitzer shells: they fly over trees, hedgehogs and soldiers
  HeavyRound,  // heavy machine-gun rounds
  TwinRound,   // twin machine-gun rounds
  LightRound,  // machine-gun rounds
  Blast,       // the missile's blast, on every frame it overlaps
  Burst,       // the crewman's grenade burst
  Rifle,       // the crewman's rifle bullet
};

// How a member of the enemy's fire strikes the player's hull.
enum class EnemyStrike {
  Carried,   // a shell or round that costs the damage its shooter handed it
  Fixed,     // the infantry's and the bunkers' fire: a fixed cost; blocks stop it themselves
  Glancing,  // the enemy tank's own machine gun: it glances off
  Burst,     // a grenade burst: a fixed cost, once
};
struct EnemyHit {
  EnemyStrike strike;
  double cost;            // the armor a fixed shot or a burst costs
  double hatch_extra;     // what it costs more while the hatch is open
  bool infantry = false;  // fired or thrown by the enemy's soldiers
};

// The definition of a kind of the player's or the enemy's fire that strikes as given.
eng::Kind player_shot(GameKind kind, Strike strike);
eng::Kind enemy_shot(GameKind kind, const EnemyHit& hit);

// Contract: `shot` is a member of the family.
[[nodiscard]] Strike strike_of(const eng::Entity& shot);
[[nodiscard]] EnemyHit enemy_hit_of(const eng::Entity& shot);

// The two group kinds.
void register_shot_families(eng::World& w);

}  // namespace game
