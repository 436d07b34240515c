#pragma once
#include <array>
#include <cstddef>
#include <string>

#include "game/state/part_classes.hpp"

namespace game {

// The current tank's stat slots, in the order the save file numbers them (`stat0` is armor).
enum class Stat {
  Armor,            // armor points; 0: the tank is lost, or there is none
  TopSpeed,         // pixels per frame
  Maneuverability,  // a rating, stored and shown only
  TurretRotation,   // degrees per frame
  Firepower,        // hit points one main-weapon hit removes
  Reload,           // frames
  FuelBurn,         // fuel spent per fuel tick
};
inline constexpr std::size_t kStatCount = 7;

// The seven slots, named by their stat: `stat[Stat::Firepower]`.
struct Stats {
  std::array<double, kStatCount> slots{};

  double& operator[](Stat s) { return slots[static_cast<std::size_t>(s)]; }
  double operator[](Stat s) const { return slots[static_cast<std::size_t>(s)]; }
  friend bool operator==(const Stats&, const Stats&) = default;
};

// The values every scene shares: currencies, supplies, the current tank and the run's score.
// They start as on a fresh install, the one place those values are written: the campaign load
// replaces them from the save file, and a key the file lacks reads as its value here.
struct Campaign {
  double funds = 100;   // war funds
  double stars = 0;     // combat stars
  double ammo = 120;    // cannon shells
  double mgrnds = 350;  // machine-gun rounds
  double fuel = 100;
  double spins = 2;   // prize-wheel spins
  double trucks = 3;  // supply-truck calls
  double level = 0;   // levels won so far
  double hiscore = 5000;
  double enemies = 0;  // the HUD's enemy tally
  int body = 0;        // hull id, 0 for none
  int turret = 0;      // turret id, 0 for none
  Classes bodytype;    // class letters of the hull
  Classes turrettype;  // class letters of the turret
  Stats stat;
  double score = 0;  // the running score of this run, never saved
};

// The high score follows the score when the score reaches it.
inline void raise_high_score(Campaign& c) {
  if (c.score >= c.hiscore) c.hiscore = c.score;
}

// Adds the points to the score, and the high score follows.
inline void score_award(Campaign& c, double points) {
  c.score += points;
  raise_high_score(c);
}

}  // namespace game
