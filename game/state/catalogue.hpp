#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/color.hpp"
#include "engine/random.hpp"
#include "game/state/campaign.hpp"
#include "game/state/kinds.hpp"

namespace game {

// A picture in the catalogue: a sprite and one of its frames.
struct Picture {
  const char* sprite = nullptr;  // null: nothing to draw (id 0)
  int frame = 0;
};

// Where a picture of a part is shown; cards and the battle use other frames than the preview.
enum class PictureUse { Preview, Card, Battle };

struct Price {
  double funds = 0;
  double stars = 0;
};

// What a hull does in battle beyond driving.
enum HullAbility : unsigned {
  kFellsEveryTree = 1,     // the plain intact trees that hold the other hulls back too
  kFlattensHedgehogs = 2,  // rolls over the anti-tank obstacles that hold every other hull
};

// One barrel of a turret: what it fires, from where (forward along the barrel and to its right,
// as the muzzle point measures them) and at which depth.
struct Barrel {
  GameKind shot;
  double forward, side;
  double depth;
};

// What one pull of a turret's trigger fires, with the look some projectiles take from the
// turret.
struct Pattern {
  std::span<const Barrel> barrels;
  const char* projectile_sprite = nullptr;  // set on every projectile when given
  int projectile_frame = -1;                // likewise, when 0 or more
  bool from_tip = false;  // `forward` counts from the tip of the turret's sprite, its far end
};

struct HullEntry {
  int id;
  const char* title;
  Picture picture;  // card and preview
  int battle_frame;
  Classes letters;
  bool wheeled;
  double armor, speed, maneuver, fuel_burn;
  Price price;
  unsigned abilities;  // HullAbility flags
  // Card lines of values drawn only at purchase (null: the value's own text).
  const char* armor_text = nullptr;
  const char* speed_text = nullptr;
  const char* maneuver_text = nullptr;
};

struct TurretEntry {
  int id;
  const char* title;
  Picture picture;
  int card_frame;
  Classes letters;
  const char* weapon;  // the card's "Type: " text
  double turn_rate, firepower, reload;
  Price price;
  Pattern cannon, machine_gun;
  // Card lines of values drawn only at purchase (null: the value's own text).
  const char* rotation_text = nullptr;
  const char* firepower_text = nullptr;
  const char* rate_text = nullptr;
};

inline constexpr int kFirstPremium = 10;
inline constexpr int kPartCount = 21;
inline constexpr int kPages = 7;

inline bool is_premium(int id) { return id >= kFirstPremium; }
inline bool is_premium_page(int page) { return page >= 3; }
// The id a catalogue page shows in a column (0 left to 2 right), upper row hulls, lower turrets.
inline int id_at(int page, int column) { return 3 * page + column + 1; }

// Contract: 1 <= id <= 21.
const HullEntry& hull_entry(int id);
const TurretEntry& turret_entry(int id);

// The catalogue's title of a part id; "None" for 0 or anything outside 1..21.
const char* hull_title(int id);
const char* turret_title(int id);

// The picture of a part id in a place of use; id 0 (or anything outside 1..21) draws nothing.
Picture hull_picture(int id, PictureUse use);
Picture turret_picture(int id, PictureUse use);
// What the part of an id can do; a hull outside 1..21 has no ability, a turret outside 1..21
// fires nothing from its cannon and the coaxial gun from its machine gun.
bool hull_can(int id, HullAbility ability);
const Pattern& cannon_pattern(int turret_id);
const Pattern& machine_gun_pattern(int turret_id);

// The colour a part is drawn with in battle: standard parts are tinted green.
eng::Color hull_tint(int id);
eng::Color turret_tint(int id);

// Choosing a part writes its values into the campaign; Tank X draws its own values first.
void apply_hull(Campaign& c, const HullEntry& e, eng::Rng& rng);
void apply_turret(Campaign& c, const TurretEntry& e, eng::Rng& rng);

// The class-letter rule, against the part already mounted.
bool may_fit_hull(const Campaign& c, const HullEntry& e);
bool may_fit_turret(const Campaign& c, const TurretEntry& e);

// The lines a card prints (up to four; empty strings are not drawn).
using CardLines = std::array<std::string, 4>;
CardLines hull_card(const HullEntry& e, int info_page);
CardLines turret_card(const TurretEntry& e);
// The two printed prices of a premium card, the price charged: funds in five digits, stars in
// two.
std::string funds_price_text(Price p);
std::string stars_price_text(Price p);

}  // namespace game
