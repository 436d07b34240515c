#pragma once
#include <span>
#include <string_view>

#include "game/state/kinds.hpp"

namespace game {

// One barrel of a turret: what it fires, from where (forward along the barrel and to its right,
// as the muzzle point measures them) and at which depth.
struct Barrel {
  GameKind kind;
  double forward, side;
  double depth;
};

// What a turret's shot makes, with the look some projectiles take from the turret that fired.
struct Pattern {
  std::span<const Barrel> barrels;
  const char* projectile_sprite = nullptr;  // set on every projectile when given
  int projectile_frame = -1;                // likewise, when 0 or more
};

// The cannon pattern of a premium turret sprite; empty for any other sprite.
Pattern cannon_pattern(std::string_view turret_sprite);
// The machine-gun rounds of a burst for any turret sprite (standard ones fire the coaxial gun).
Pattern machine_gun_pattern(std::string_view turret_sprite);

}  // namespace game
