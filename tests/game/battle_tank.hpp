#pragma once
// The tank the drawing tests take into battle: the first hull and turret, with stats of the
// standard range.
#include "game/state/campaign.hpp"

namespace test {

inline void give_battle_tank(game::Campaign& c) {
  c.body = 1;
  c.turret = 1;
  c.stat[game::Stat::Armor] = 24;
  c.stat[game::Stat::TopSpeed] = 4;
  c.stat[game::Stat::TurretRotation] = 2;
  c.stat[game::Stat::Reload] = 30;
  c.stat[game::Stat::FuelBurn] = 1;
}

}  // namespace test
