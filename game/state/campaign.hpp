#pragma once
#include <array>
#include <string>

namespace game {

// The values every scene shares: currencies, supplies, the current tank and the run's score.
// They start as on a fresh install; the campaign load replaces them from the save file.
struct Campaign {
  double funds = 100;     // war funds
  double stars = 0;       // combat stars
  double ammo = 120;      // cannon shells
  double mgrnds = 350;    // machine-gun rounds
  double fuel = 100;
  double spins = 2;       // prize-wheel spins
  double trucks = 3;      // supply-truck calls
  double level = 0;       // levels won so far
  double hiscore = 5000;
  double enemies = 0;     // the HUD's enemy tally
  double body = 0;        // hull id, 0 for none
  double turret = 0;      // turret id, 0 for none
  std::string bodytype = "None";    // class letters of the hull
  std::string turrettype = "None";  // class letters of the turret
  // Armor, top speed, maneuverability, turret rotation, firepower, reload, fuel burn.
  std::array<double, 7> stat{};
  double score = 0;  // the running score of this run, never saved
};

// Adds the points to the score; the high score follows when the score reaches it.
inline void score_award(Campaign& c, double points) {
  c.score += points;
  if (c.score >= c.hiscore) c.hiscore = c.score;
}

}  // namespace game
