#pragma once
// The campaign's values as the battle rules use them. A hand-edited or damaged save may hold any
// finite number; the file keeps it as it is, and the rules read it brought into a range they
// can work with (a reload of 0 frames would jam the cannon, a turn of 1e308 degrees would turn
// the angle into infinity).
#include <algorithm>

#include "game/state/campaign.hpp"

namespace game {

inline constexpr int kMaxReloadFrames = 1800;  // a minute
inline constexpr double kMaxTopSpeed = 16;     // pixels per frame, a quarter of a hull's length
inline constexpr double kMaxTurretTurn = 180;  // degrees per frame
inline constexpr double kMaxFuelBurn = 1e6;    // fuel per tick
inline constexpr double kMaxFirepower = 1e9;   // hit points per hit, beyond any target's
inline constexpr double kMaxBonusLevel = 1e12;

// Reload: whole frames from 1 to a minute (fractions drop, as the timer counts frames).
inline int reload_frames(const Campaign& c) {
  return static_cast<int>(
      std::clamp(c.stat[Stat::Reload], 1.0, static_cast<double>(kMaxReloadFrames)));
}
// Top speed, never below 0.
inline double top_speed(const Campaign& c) {
  return std::clamp(c.stat[Stat::TopSpeed], 0.0, kMaxTopSpeed);
}
// Turret rotation, never below 0.
inline double turret_turn(const Campaign& c) {
  return std::clamp(c.stat[Stat::TurretRotation], 0.0, kMaxTurretTurn);
}
// Firepower: a hit never heals its target.
inline double firepower(const Campaign& c) {
  return std::clamp(c.stat[Stat::Firepower], 0.0, kMaxFirepower);
}
// Fuel burn: driving never makes fuel.
inline double fuel_burn(const Campaign& c) {
  return std::clamp(c.stat[Stat::FuelBurn], 0.0, kMaxFuelBurn);
}
// The level counted by the victory bonus, so that the bonus stays a finite number.
inline double bonus_level(const Campaign& c) { return std::clamp(c.level, 0.0, kMaxBonusLevel); }

}  // namespace game
