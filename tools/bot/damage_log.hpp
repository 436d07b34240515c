#pragma once
// Where the armor went in a battle: each hit the player's tank took, by the enemy fire that
// made it, and whether that shot came from off the screen. Kept from the world itself, for the
// report: the bot never reads it.
#include <map>
#include <string>

#include "engine/geometry.hpp"
#include "engine/world.hpp"

namespace bot {

struct DamageTaken {
  double armor = 0;
  int hits = 0;
  double from_off_screen = 0;  // of the armor, what shots fired from out of view took
};

class DamageLog {
 public:
  // After each frame of the battle.
  void watch(eng::World& world, double armor);
  [[nodiscard]] const std::map<std::string, DamageTaken>& by_kind() const { return by_kind_; }

 private:
  struct Shot {
    std::string kind;
    bool from_off_screen;
    eng::Vec2 last;
    std::uint64_t seen;
  };
  std::map<std::uint64_t, Shot> shots_;
  std::map<std::string, DamageTaken> by_kind_;
  double armor_ = -1;
};

}  // namespace bot
