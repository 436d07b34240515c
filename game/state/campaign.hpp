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

// What the running score's run has done so far, for the summaries at its end (the victory and
// Game Over banners); kept with the score and, like it, never saved: a run starts at every
// start-up. "Earned" funds and stars are those the run gained (a win, a pickup, a prize of the
// wheel, a watched video), never what it spent: a purchase takes nothing off them.
struct RunCounts {
  double destroyed = 0;          // enemies taken off the tally: soldiers, tanks, weapon placements
  double funds_earned = 0;       // war funds gained
  double stars_earned = 0;       // combat stars gained
  double trucks_called = 0;      // supply trucks called
  double mg_shots = 0;           // bursts of the tank's machine gun
  double armor_lost = 0;         // armor enemy fire took off the tank while it stood
  double armor_to_soldiers = 0;  // of which the infantry's rifles, rockets and grenades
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
  RunCounts this_run;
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

// A gain of the run (a pickup, a prize, a reward) added to one of its stocks: war funds and
// combat stars so gained count as earned.
inline void gain(Campaign& c, double& stock, double amount) {
  stock += amount;
  if (&stock == &c.funds) c.this_run.funds_earned += amount;
  if (&stock == &c.stars) c.this_run.stars_earned += amount;
}

// An enemy of the tally destroyed: one off the tally, one more destroyed this run.
inline void count_destroyed_enemy(Campaign& c) {
  c.enemies -= 1;
  c.this_run.destroyed += 1;
}

}  // namespace game
