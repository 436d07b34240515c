/*
 * Holds what each special turret fires, keyed by the turret's sprite name. Every barrel stands for
 * one projectile with a forward and a sideways offset and a depth, and a lookup returns a whole
 * pattern of them. The patterns only point at the barrel arrays here, so those need static storage
 * for the returned spans to stay valid.
 */
#include "game/player/weapon_patterns.hpp"

#include "game/state/kinds.hpp"

#include <array>

namespace game {
namespace {

constexpr GameKind kShell = oTurretBullet1;
constexpr GameKind kHowitzer = oTurretHowitzer;
constexpr GameKind kMissile = oMissile;
constexpr GameKind kRound = oTank1mg;

constexpr Barrel kFatBoy[] = {{kHowitzer, 70, 0, -4}};
// Offsets are forward, then side: two shells 48 ahead, one 6 to the left and one 6 to the right of
// the barrel line.
constexpr Barrel kHavoc[] = {{kShell, 48, -6, -2}, {kShell, 48, 6, -2}};
constexpr Barrel kHellRaiser[] = {{kHowitzer, 76, -28, -4}, {kHowitzer, 76, -14, -4}, {kHowitzer, 76, 0, -4},
                                  {kHowitzer, 76, 14, -4}, {kHowitzer, 76, 28, -4}};
// The middle howitzer's depth of -4 draws it over the two shells at -2.
constexpr Barrel kThundrake[] = {{kShell, 74, -15, -2}, {kHowitzer, 74, 0, -4}, {kShell, 74, 15, -2}};
constexpr Barrel kTheBeast[] = {{kShell, 94, -26, -2}, {kShell, 94, -10, -2}, {kShell, 94, 10, -2},
                                {kShell, 94, 26, -2}};
constexpr Barrel kTankX[] = {{kShell, 58, -17, -2}, {kShell, 58, 0, -2}, {kShell, 58, 17, -2}};
constexpr Barrel kScorpion[] = {{kHowitzer, 55, -17, -4}, {kHowitzer, 55, 0, -4}, {kHowitzer, 55, 17, -4}};
constexpr Barrel kGrimReaper[] = {{kShell, 32, -10, -2}, {kShell, 32, 0, -2}, {kShell, 32, 10, -2}};
constexpr Barrel kWidowmaker[] = {{kMissile, 0, 0, -4}};
constexpr Barrel kTheButcher[] = {{kShell, 24, 0, -4}};
constexpr Barrel kDoomsday[] = {{kMissile, 0, -20, -4}, {kMissile, 0, 20, -4}};
constexpr Barrel kAftermath[] = {{kHowitzer, 70, -12, -4}, {kHowitzer, 70, 12, -4}};

struct Row {
  std::string_view sprite;
  Pattern pattern;
};

// Members left out keep their defaults: no sprite override, and frame -1 for no choice of frame.
// The two missile turrets pass nullptr only to reach the frame, 0 for one and 1 for the other.
const std::array<Row, 12> kCannon{{
    {"sTurretFatBoy", {kFatBoy, "sTurretHowitzerHeavy"}},
    {"sTurretHavoc", {kHavoc}},
    {"sTurretHellRaiser", {kHellRaiser}},
    {"sTurretThundrake", {kThundrake}},
    {"sTurretTheBeast", {kTheBeast}},
    {"sTurretTankX", {kTankX}},
    {"sTurretScorpion", {kScorpion}},
    {"sTurretGrimReaper", {kGrimReaper}},
    {"sTurretWidowmaker", {kWidowmaker, nullptr, 0}},
    {"sTurretTheButcher", {kTheButcher}},
    {"sTurretDoomsday", {kDoomsday, nullptr, 1}},
    {"sTurretAftermath", {kAftermath, "sTurretHowitzerHeavy"}},
}};

// Every turret's coaxial gun, except the Grim Reaper's twin guns that replace it. The Butcher
// adds a row of six guns, three on either side of its cannon.
constexpr Barrel kCoaxial[] = {{kRound, 12, 8, -2}};
constexpr Barrel kGrimReaperGuns[] = {{kRound, 28, -5, -2}, {kRound, 28, 5, -2}};
// The first entry repeats the coaxial gun, because this list is returned in place of kCoaxial, not
// on top of it: seven rounds in all.
constexpr Barrel kButcherGuns[] = {{kRound, 12, 8, -2},   {kRound, 28, -18, -2}, {kRound, 28, -12, -2},
                                   {kRound, 28, -6, -2},  {kRound, 28, 6, -2},   {kRound, 28, 12, -2},
                                   {kRound, 28, 18, -2}};

}  // namespace

Pattern cannon_pattern(std::string_view turret_sprite) {
  for (const Row& r : kCannon)
    if (r.sprite == turret_sprite) return r.pattern;
  // No barrels, so a caller that loops over them fires nothing.
  return {};
}

// Only two names are special; any other string gets the coaxial gun, so the result is never empty.
Pattern machine_gun_pattern(std::string_view turret_sprite) {
  if (turret_sprite == "sTurretGrimReaper") return {kGrimReaperGuns};
  if (turret_sprite == "sTurretTheButcher") return {kButcherGuns};
  return {kCoaxial};
}

}  // namespace game
