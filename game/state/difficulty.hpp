#pragma once
// What the Recruit difficulty changes, and nothing else: on Standard every value is the one of
// the game's rules, so that a Standard battle plays exactly as it always has. Recruit is for a
// new player: enemy fire hurts less, enemies give way sooner, the enemy turret waits until the
// tank is nearer (in sight: 260 between their boxes keeps its centre within the 328 the view
// shows above and below the tank), and a lost battle gives back what it cost and pays a little.
#include "game/state/options.hpp"

namespace game {

struct Levers {
  double enemy_damage = 1;         // times what an enemy's hit takes off the tank's armor
  double enemy_hit_points = 1;     // times the hit points of enemy tanks and emplacements
  double turret_reach = 460;       // the largest gap at which an enemy turret fires
  bool refill_after_loss = false;  // a lost tank leaves the shells and trucks of a fresh start
  double loss_pay_share = 0;       // of a lost run's score, paid as war funds
};

inline constexpr Levers kStandardLevers{};
inline constexpr Levers kRecruitLevers{0.25, 0.35, 260, true, 0.25};

[[nodiscard]] constexpr const Levers& levers(Difficulty d) {
  return d == Difficulty::Recruit ? kRecruitLevers : kStandardLevers;
}

}  // namespace game
