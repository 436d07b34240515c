/*
 * Holds every hull and turret a tank can be built from in two constant tables, and answers
 * questions about them by id. An entry sits at index id - 1, so the rows must stay in id order
 * without gaps. The direct entry lookups throw on an id outside the tables, while titles,
 * pictures, abilities, tints and firing patterns check the range first and fall back to a default.
 * Fitting a part copies its numbers and class letters into the `Campaign`, and the fit checks then
 * compare a candidate's letters with those of the other half already fitted.
 */
#include "game/state/catalogue.hpp"

#include <cstdio>

#include "engine/reals.hpp"
#include "game/state/asset_names.hpp"

namespace game {
namespace {

// The id of the one part, in both tables, whose stats are zero there and are rolled when it is
// fitted. It must match the id in both Tank X rows.
constexpr int kTankX = 15;

// ---- What the turrets fire ----

// A standard turret's one barrel ends at the tip of its sprite.
constexpr Barrel kShellAtTip[] = {{oTurretBullet1, 0, 0, -2}};
// These differ from the plain shell only in the projectile they launch, so a standard turret's row
// chooses its ammunition by choosing one of these arrays.
constexpr Barrel kHeavyShellAtTip[] = {{oTurretBullet2, 0, 0, -2}};
constexpr Barrel kDelayedShellAtTip[] = {{oTurretBullet3, 0, 0, -2}};
constexpr Barrel kHeavyRoundAtTip[] = {{oTankHeavyMg, 0, 0, -2}};
constexpr Barrel kTwinRoundAtTip[] = {{oTank1TwinMg, 0, 0, -2}};

// The pattern only views the barrel array it is given, so that array must outlive it; the
// constants above last for the whole program.
constexpr Pattern at_tip(std::span<const Barrel> barrel) { return {barrel, nullptr, -1, true}; }

// The premium turrets' barrels end at these muzzle points.
constexpr GameKind kShell = oTurretBullet1, kHowitzer = oTurretHowitzer, kMissile = oMissile;
// Each barrel names its own projectile, so one pattern can mix kinds. The second and third numbers
// place the muzzle, the third being the offset to either side of the turret's centre line.
constexpr Barrel kFatBoy[] = {{kHowitzer, 70, 0, -4}};
constexpr Barrel kHavoc[] = {{kShell, 48, -6, -2}, {kShell, 48, 6, -2}};
// Five muzzles 14 apart, from -28 to 28, so the middle one lies on the centre line.
constexpr Barrel kHellRaiser[] = {{kHowitzer, 76, -28, -4},
                                  {kHowitzer, 76, -14, -4},
                                  {kHowitzer, 76, 0, -4},
                                  {kHowitzer, 76, 14, -4},
                                  {kHowitzer, 76, 28, -4}};
// A mixed pattern: a howitzer round from the middle with a shell on either side.
constexpr Barrel kThundrake[] = {
    {kShell, 74, -15, -2}, {kHowitzer, 74, 0, -4}, {kShell, 74, 15, -2}};
constexpr Barrel kTheBeast[] = {
    {kShell, 94, -26, -2}, {kShell, 94, -10, -2}, {kShell, 94, 10, -2}, {kShell, 94, 26, -2}};
constexpr Barrel kTankXBarrels[] = {
    {kShell, 58, -17, -2}, {kShell, 58, 0, -2}, {kShell, 58, 17, -2}};
constexpr Barrel kScorpion[] = {
    {kHowitzer, 55, -17, -4}, {kHowitzer, 55, 0, -4}, {kHowitzer, 55, 17, -4}};
constexpr Barrel kGrimReaper[] = {{kShell, 32, -10, -2}, {kShell, 32, 0, -2}, {kShell, 32, 10, -2}};
constexpr Barrel kWidowmaker[] = {{kMissile, 0, 0, -4}};
constexpr Barrel kTheButcher[] = {{kShell, 24, 0, -4}};
constexpr Barrel kDoomsday[] = {{kMissile, 0, -20, -4}, {kMissile, 0, 20, -4}};
constexpr Barrel kAftermath[] = {{kHowitzer, 70, -12, -4}, {kHowitzer, 70, 12, -4}};

// Every turret's coaxial gun, except the Grim Reaper's twin guns that replace it. The Butcher
// adds a row of six guns, three on either side of its cannon.
constexpr GameKind kRound = oTank1mg;
constexpr Barrel kCoaxial[] = {{kRound, 12, 8, -2}};
constexpr Barrel kGrimReaperGuns[] = {{kRound, 28, -5, -2}, {kRound, 28, 5, -2}};
// The first entry repeats the muzzle of `kCoaxial`, because a turret's machine-gun pattern
// replaces the shared one instead of adding to it. The other six sit at 12, 6 and 18 on each side.
constexpr Barrel kButcherGuns[] = {
    {kRound, 12, 8, -2}, {kRound, 28, -18, -2}, {kRound, 28, -12, -2}, {kRound, 28, -6, -2},
    {kRound, 28, 6, -2}, {kRound, 28, 12, -2},  {kRound, 28, 18, -2}};

// An empty pattern for a tank without a turret. It is a named constant because `cannon_pattern`
// returns a reference, which must not point at a temporary.
constexpr Pattern kNoCannon{};
constexpr Pattern kCoaxialGun{kCoaxial};

// ---- The parts ----

// clang-format off
// Id, title, picture, battle frame, class letters, wheeled, armor, speed, maneuverability,
// fuel burn, price, abilities (and the card lines drawn only at purchase).
const std::array<HullEntry, kPartCount> kHulls{{
  {1, "Body 1", {sTank1, 0}, 0, kClassA, true, 24, 4, 3, 1, {}},
  {2, "Body 2", {sTank2, 0}, 0, kClassA, false, 28, 3, 2, 1, {}},
  {3, "Body 3", {sTank3, 0}, 0, kClassA, false, 32, 2, 1, 1, {}},
  {4, "Body 4", {sTank1, 1}, 1, kClassA, true, 26, 3, 3, 1, {}},
  {5, "Body 5", {sTank2, 1}, 1, kClassA, false, 26, 2, 4, 1, {}},
  {6, "Body 6", {sTank3, 1}, 1, kClassA, false, 28, 2, 3, 1, {}},
  {7, "Body 7", {sTank1, 2}, 2, kClassA, true, 20, 5, 4, 1, {}},
  {8, "Body 8", {sTank2, 2}, 2, kClassA, false, 30, 1, 3, 1, {}},
  {9, "Body 9", {sTank3, 2}, 2, kClassA, false, 34, 1, 1, 1, {}},
  {10, "Fat Boy", {sFatBoy, 0}, 2, kClassAB, true, 160, 3, 3, 2, {500, 0}},
  {11, "Havoc", {sHavoc, 0}, 2, kClassAB, false, 120, 2, 2, 2, {600, 0}},
  {12, "Hell Raiser", {sHellRaiser, 0}, 2, kClassABC, false, 480, 1, 1, 3, {6000, 5}, kFellsEveryTree},
  {13, "Thundrake", {sThundrake, 0}, 0, kClassAB, false, 180, 2, 1, 2, {1000, 0}},
  {14, "The Beast", {sTheBeast, 0}, 0, kClassABC, false, 360, 2, 2, 3, {4000, 4}, kFellsEveryTree},
  {15, "Tank X", {sTankX, 0}, 0, kClassAB, true, 0, 0, 0, 2, {800, 0}, 0,
   "Armor: ?", "Speed: ?", "Maneuverability: ?"},
  {16, "Scorpion", {sScorpion, 0}, 0, kClassAB, false, 200, 2, 1, 2, {900, 0}, kFellsEveryTree},
  {17, "Grimreaper", {sGrimReaper, 0}, 0, kClassAB, false, 160, 2, 2, 2, {600, 0}},
  {18, "Widowmaker", {sWidowmaker, 0}, 0, kClassABC, true, 300, 2, 2, 3, {4000, 2}},
  {19, "The Butcher", {sTheButcher, 0}, 0, kClassAB, false, 180, 2, 1, 2, {500, 0}},
  {20, "Doomsday", {sDoomsday, 0}, 0, kClassABC, false, 400, 2, 2, 3, {5000, 0}},
  {21, "Aftermath", {sAftermath, 0}, 0, kClassABC, false, 520, 1, 1, 3, {9000, 5},
   kFellsEveryTree | kFlattensHedgehogs},
}};

// Id, title, picture, card frame, class letters, weapon, turn rate, firepower, reload, price;
// then the cannon and the machine gun (and the card lines drawn only at purchase).
const std::array<TurretEntry, kPartCount> kTurrets{{
  {1, "Turret 1", {sTurret1, 0}, 0, kClassABC, "Cannon", 2, 3, 60, {},
   at_tip(kShellAtTip), kCoaxialGun},
  {2, "Turret 2", {sTurret2, 0}, 0, kClassABC, "Cannon", 1, 5, 90, {},
   at_tip(kShellAtTip), kCoaxialGun},
  {3, "Turret 3", {sTurret3, 0}, 0, kClassABC, "MG", 3, 1, 30, {},
   at_tip(kHeavyRoundAtTip), kCoaxialGun},
  {4, "Turret 4", {sTurret1, 1}, 1, kClassABC, "Cannon", 2, 4, 90, {},
   at_tip(kShellAtTip), kCoaxialGun},
  {5, "Turret 5", {sTurret2, 1}, 1, kClassABC, "Cannon", 1, 6, 120, {},
   at_tip(kHeavyShellAtTip), kCoaxialGun},
  {6, "Turret 6", {sTurret3, 1}, 1, kClassABC, "MG", 3, 2, 60, {},
   at_tip(kHeavyRoundAtTip), kCoaxialGun},
  {7, "Turret 7", {sTurret1, 2}, 2, kClassABC, "Cannon", 1.5, 3, 75, {},
   at_tip(kShellAtTip), kCoaxialGun},
  {8, "Turret 8", {sTurret2, 2}, 2, kClassABC, "Cannon", 1, 7, 150, {},
   at_tip(kDelayedShellAtTip), kCoaxialGun},
  {9, "Turret 9", {sTurret3, 2}, 2, kClassABC, "MG", 3, 2.5, 60, {},
   at_tip(kTwinRoundAtTip), kCoaxialGun},
  {10, "Fat Boy", {sTurretFatBoy, 0}, 0, kClassBC, "1x Hvy Cannon", 3, 12, 120, {500, 0},
   {kFatBoy, sTurretHowitzerHeavy}, kCoaxialGun},
  {11, "Havoc", {sTurretHavoc, 0}, 1, kClassBC, "2x Med Cannon", 2, 16, 90, {600, 0},
   {kHavoc}, kCoaxialGun},
  {12, "Hell Raiser", {sTurretHellRaiser, 0}, 1, kClassC, "5x Med Cannon", 1, 100, 180, {6000, 5},
   {kHellRaiser}, kCoaxialGun},
  {13, "Thundrake", {sTurretThundrake, 0}, 1, kClassBC, "1x Med, 2x Lt", 3, 32, 60, {1000, 0},
   {kThundrake}, kCoaxialGun},
  {14, "The Beast", {sTurretTheBeast, 0}, 1, kClassC, "4x Lt Cannon", 2, 80, 150, {4000, 4},
   {kTheBeast}, kCoaxialGun},
  {15, "Tank X", {sTurretTankX, 0}, 1, kClassBC, "3x Lt Cannon", 0, 0, 0, {800, 0},
   {kTankXBarrels}, kCoaxialGun,
   "Rotation: ?", "Firepower: ?", "Rate of Fire: ?"},
  {16, "Scorpion", {sTurretScorpion, 0}, 0, kClassBC, "3x Med Cannon", 3, 60, 60, {900, 0},
   {kScorpion}, kCoaxialGun},
  {17, "Grimreaper", {sTurretGrimReaper, 0}, 0, kClassABC, "3x Lt Can, 2x Mg", 2, 24, 150, {600, 0},
   {kGrimReaper}, {kGrimReaperGuns}},
  {18, "Widowmaker", {sTurretWidowmaker, 0}, 0, kClassC, "1x Hvy Missile", 1, 0, 120, {4000, 2},
   {kWidowmaker, nullptr, 0}, kCoaxialGun},
  {19, "The Butcher", {sTurretTheButcher, 0}, 0, kClassABC, "6x Mg, 1x Med Can", 3, 12, 60, {700, 0},
   {kTheButcher}, {kButcherGuns}},
  {20, "Doomsday", {sTurretDoomsday, 0}, 0, kClassC, "2x Hvy Missile", 2, 80, 150, {10000, 8},
   {kDoomsday, nullptr, 1}, kCoaxialGun},
  {21, "Aftermath", {sTurretAftermath, 0}, 0, kClassC, "2x Hvy Cannon", 1, 48, 180, {3000, 2},
   {kAftermath, sTurretHowitzerHeavy}, kCoaxialGun},
}};
// clang-format on

bool in_range(int id) { return id >= 1 && id <= kPartCount; }
// An id outside the catalogue is no premium part: it is drawn as id 0 is, tinted.
bool premium_id(int id) { return in_range(id) && id >= kFirstPremium; }

// Card numbers: the value as written in the tables (24, 1.5, 2.5).
std::string plain(double v) {
  // `%g` drops trailing zeros, so 24 prints as "24" and 2.5 as "2.5". It keeps six significant
  // digits and turns to exponents from a million up, far above the values in the tables.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// A non-null `fixed` replaces the whole line, label and unit included. Tank X uses this to show
// "Armor: ?" in place of the zero in its row.
std::string line(const char* fixed, const char* label, double value, const char* unit = "") {
  return fixed ? fixed : label + plain(value) + unit;
}

// Pads with zeros to at least `width` digits and drops any fraction: 500 at width 5 gives "00500".
// A longer number is not cut to the width, and the buffer has room for any int.
std::string digits(double v, int width) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%0*d", width, static_cast<int>(v));
  return buf;
}

}  // namespace

// Throws `std::out_of_range` for an id outside the catalogue. Id 0, which means no part, becomes
// -1 and wraps to a huge index, so it is caught too; callers that may hold 0 check the range
// first.
const HullEntry& hull_entry(int id) { return kHulls.at(static_cast<std::size_t>(id - 1)); }
const TurretEntry& turret_entry(int id) { return kTurrets.at(static_cast<std::size_t>(id - 1)); }

const char* hull_title(int id) { return in_range(id) ? hull_entry(id).title : "None"; }
const char* turret_title(int id) { return in_range(id) ? turret_entry(id).title : "None"; }

// Only the battle view swaps the frame; the sprite stays the same. Fat Boy shows frame 0 elsewhere
// and frame 2 in battle. An id outside the catalogue yields a default `Picture`.
Picture hull_picture(int id, PictureUse use) {
  if (!in_range(id)) return {};
  const HullEntry& e = hull_entry(id);
  return use == PictureUse::Battle ? Picture{e.picture.sprite, e.battle_frame} : e.picture;
}

// The reverse of the hulls: here the card has a frame of its own and every other use takes the
// row's picture. Havoc's turret shows frame 1 on its card and frame 0 elsewhere.
Picture turret_picture(int id, PictureUse use) {
  if (!in_range(id)) return {};
  const TurretEntry& e = turret_entry(id);
  return use == PictureUse::Card ? Picture{e.picture.sprite, e.card_frame} : e.picture;
}

bool hull_can(int id, HullAbility ability) {
  // Abilities are bit flags, so one hull can hold several, as Aftermath does. The range check
  // comes first because the entry lookup would throw for id 0.
  return in_range(id) && (hull_entry(id).abilities & ability) != 0;
}

// Both branches must name existing `Pattern` objects, as the result is returned by reference; a
// pattern built on the spot would be gone before the caller read it.
const Pattern& cannon_pattern(int turret_id) {
  return in_range(turret_id) ? turret_entry(turret_id).cannon : kNoCannon;
}

// Unlike the cannon, the machine gun has a working fallback: with no turret fitted the tank still
// gets the shared coaxial gun.
const Pattern& machine_gun_pattern(int turret_id) {
  return in_range(turret_id) ? turret_entry(turret_id).machine_gun : kCoaxialGun;
}

// White leaves a premium picture's own colours unchanged, while standard parts and id 0 are drawn
// in green. The turret's green has slightly less red than the hull's.
eng::Color hull_tint(int id) { return premium_id(id) ? eng::kWhite : eng::Color{110, 190, 110}; }
eng::Color turret_tint(int id) { return premium_id(id) ? eng::kWhite : eng::Color{105, 190, 105}; }

// Writes the hull's share of the tank and leaves the turret's stats alone. Armor is set to the
// full value whatever was left before. Price and fit are not checked here, so the caller must
// settle both beforehand.
void apply_hull(Campaign& c, const HullEntry& e, eng::Rng& rng) {
  double armor = e.armor, speed = e.speed, maneuver = e.maneuver;
  // The rolls are made anew at each fitting and live only in the `Campaign`, since the table is
  // constant. Other hulls draw nothing from `rng`, and reordering these three draws would change
  // the result for a given generator state.
  if (e.id == kTankX) {
    armor = static_cast<double>(rng.irandom_range(120, 260));
    speed = static_cast<double>(rng.irandom_range(1, 3));
    maneuver = static_cast<double>(rng.irandom_range(1, 3));
  }
  c.body = e.id;
  c.stat[Stat::Armor] = armor;
  c.stat[Stat::TopSpeed] = speed;
  c.stat[Stat::Maneuverability] = maneuver;
  c.stat[Stat::FuelBurn] = e.fuel_burn;
  c.bodytype = e.letters;
}

// The counterpart for the turret: it sets rotation, firepower, reload and the turret's letters,
// and leaves armor, speed and fuel burn as they were.
void apply_turret(Campaign& c, const TurretEntry& e, eng::Rng& rng) {
  double turn = e.turn_rate, fire = e.firepower, reload = e.reload;
  if (e.id == kTankX) {
    // Reload is counted in frames, so a higher roll means slower fire: 30 frames show as 1 second
    // on a card's scale and 150 as 5.
    reload = static_cast<double>(rng.irandom_range(30, 150));
    fire = static_cast<double>(rng.irandom_range(24, 60));
    turn = static_cast<double>(rng.irandom_range(1, 3));
  }
  c.turret = e.id;
  c.stat[Stat::TurretRotation] = turn;
  c.stat[Stat::Firepower] = fire;
  c.stat[Stat::Reload] = reload;
  c.turrettype = e.letters;
}

// A new hull is judged against the turret now fitted, and below a new turret against the hull now
// fitted. `hull_carries` takes the hull's letters first in both cases, so the arguments must not
// be swapped.
bool may_fit_hull(const Campaign& c, const HullEntry& e) {
  return hull_carries(e.letters, c.turrettype);
}

bool may_fit_turret(const Campaign& c, const TurretEntry& e) {
  return hull_carries(c.bodytype, e.letters);
}

// Page 2 gives the second set of lines and any other number the first. Both pages fill four lines.
CardLines hull_card(const HullEntry& e, int info_page) {
  // The second page: what the first has no room for.
  if (info_page == 2)
    return {"Fuel Burn: " + plain(e.fuel_burn), "Carries turrets: " + classes_text(e.letters),
            (e.abilities & kFellsEveryTree) ? "Fells every tree" : "Held back by big trees",
            (e.abilities & kFlattensHedgehogs) ? "Rolls over hedgehogs" : "Held back by hedgehogs"};
  return {std::string("Type: ") + (e.wheeled ? "Wheeled" : "Tracked"),
          line(e.armor_text, "Armor: ", e.armor), line(e.speed_text, "Speed: ", e.speed),
          line(e.maneuver_text, "Maneuverability: ", e.maneuver)};
}

// The table holds reload in frames and the card shows seconds at 30 frames each, so 90 reads "Rate
// of Fire: 3 sec"; a smaller number is the faster gun.
CardLines turret_card(const TurretEntry& e) {
  return {std::string("Type: ") + e.weapon, line(e.rotation_text, "Rotation: ", e.turn_rate),
          line(e.firepower_text, "Firepower: ", e.firepower),
          line(e.rate_text, "Rate of Fire: ", e.reload / 30, " sec")};
}

// Five digits hold the dearest part, at 10000 funds, and two digits the star prices. A price of
// zero is still written out, as "00000" or "00".
std::string funds_price_text(Price p) { return digits(p.funds, 5); }
std::string stars_price_text(Price p) { return digits(p.stars, 2); }

}  // namespace game
