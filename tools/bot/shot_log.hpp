#pragma once
// Where the bot's cannon shells went: into an enemy, a tree, a building or an obstacle, or
// nowhere before they ran out. Kept from the world itself, for the report: the bot never
// reads it.
#include <cstdint>
#include <map>
#include <string>

#include "engine/geometry.hpp"
#include "engine/world.hpp"

namespace bot {

class ShotLog {
 public:
  // After each frame of the battle.
  void watch(eng::World& world);
  // Shells by where they ended ("enemy", "tree", "building", "obstacle", "nothing").
  [[nodiscard]] const std::map<std::string, int>& ends() const { return ends_; }

 private:
  struct Shell {
    eng::Vec2 last;
    std::uint64_t first_seen = 0, seen = 0;
  };
  [[nodiscard]] std::string end_of(eng::World& world, const Shell& s) const;
  std::map<std::uint64_t, Shell> shells_;
  std::map<std::string, int> ends_;
};

}  // namespace bot
