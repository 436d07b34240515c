#include "tools/bot/screens.hpp"

#include <cmath>
#include <cstdlib>

#include "engine/keys.hpp"
#include "game/state/catalogue.hpp"
#include "game/state/part_classes.hpp"

namespace bot {
namespace {

namespace key = eng::key;

// A human's pace between two taps, in frames.
constexpr std::uint64_t kTapPace = 12;
// The starting tank: Body 1 with Turret 1.
constexpr int kFirstHull = 1, kFirstTurret = 1;
// Shells it wants before a battle, and the bundle of the shop's ammunition tile.
constexpr double kShellsWanted = 80;
constexpr int kShellsTile = 1, kArmorTile = 2;

// The card's own numbers: the shells one pull fires ("3x Lt Cannon") times the firepower, over
// the reload.
double punch(int turret) {
  const game::TurretEntry& t = game::turret_entry(turret);
  if (t.reload <= 0) return 0;
  const int barrels = std::atoi(t.weapon) > 0 ? std::atoi(t.weapon) : 1;
  return barrels * t.firepower / t.reload;
}

// The best turret the hull carries that the stock pays for, or the one mounted.
int turret_wanted(const Counters& c) {
  int best = c.turret == 0 ? kFirstTurret : c.turret;
  const game::Classes hull = game::hull_entry(c.body == 0 ? kFirstHull : c.body).letters;
  for (int id = game::kFirstPremium; id <= game::kPartCount; ++id) {
    const game::TurretEntry& t = game::turret_entry(id);
    if (!game::hull_carries(hull, t.letters)) continue;
    if (t.price.funds > c.funds || t.price.stars > c.stars) continue;
    if (punch(id) > punch(best) * 1.5) best = id;
  }
  return best;
}

// A standard hull chosen again comes with its full armor.
bool hull_wanted(const Counters& c) {
  return c.body == 0 || (c.body == kFirstHull && c.armor < game::hull_entry(kFirstHull).armor);
}

const Seen* slot_button(const Sight& seen, int column, bool turret_row) {
  const double x = 288 + 352.0 * column, y = turret_row ? 672 : 384;
  for (const Seen* b : seen.all("o128x64"))
    if (std::abs(b->pos.x - x) < 8 && std::abs(b->pos.y - y) < 8) return b;
  return nullptr;
}

}  // namespace

void Screens::tap_on(const Sight& seen, const Seen& button, Hands& hands) {
  hands.tap(seen.to_gui(button.pos));
}

bool Screens::shop(const Sight& seen, Hands& hands) {
  const Counters& c = seen.counters;
  int tile = -1;
  if (c.ammo < kShellsWanted) tile = kShellsTile;
  // Armor on top of the hull's own, once the turret is the one it wants.
  else if (c.turret >= game::kFirstPremium && armor_bought_ < 20)
    tile = kArmorTile;
  for (const Seen* t : seen.all("oBuySupplies")) {
    if (static_cast<int>(t->frame) != tile || t->number > c.funds) continue;
    if (tile == kArmorTile) armor_bought_ += 10;
    tap_on(seen, *t, hands);
    return true;
  }
  shop_done_ = true;
  if (const Seen* back = seen.first("oStoreBack")) tap_on(seen, *back, hands);
  return true;
}

bool Screens::catalogue(const Sight& seen, Hands& hands) {
  const Counters& c = seen.counters;
  const Seen* header = seen.first("oBuyGui");
  const int page = header ? static_cast<int>(header->number) : 0;
  int want_page = -1, column = 0;
  bool turret_row = false;
  if (hull_wanted(c)) {
    want_page = 0;
  } else if (const int t = turret_wanted(c); t != c.turret) {
    want_page = (t - 1) / 3;
    column = (t - 1) % 3;
    turret_row = true;
  }
  if (want_page < 0) return false;
  if (page != want_page) {
    // Down the pages, or up when that is shorter.
    const bool down = (want_page - page + 7) % 7 <= 3;
    const Seen* arrow = nullptr;
    for (const Seen* a : seen.all("oDownArrow"))
      if (!arrow || (down ? a->pos.y > arrow->pos.y : a->pos.y < arrow->pos.y)) arrow = a;
    if (arrow) tap_on(seen, *arrow, hands);
    return arrow != nullptr;
  }
  const Seen* button = slot_button(seen, column, turret_row);
  if (!button) return false;
  tap_on(seen, *button, hands);
  return true;
}

bool Screens::market(const Sight& seen, Hands& hands) {
  const Counters& c = seen.counters;
  if (seen.shows("obj_supply_store")) {
    shop_visited_ = true;
    return shop(seen, hands);
  }
  // The tank first: the cards show once the build notice's button is tapped.
  if (hull_wanted(c) || turret_wanted(c) != c.turret) {
    if (seen.shows("oBuyBox")) return catalogue(seen, hands);
    if (const Seen* uncover = seen.first("oBuildTankButton")) {
      tap_on(seen, *uncover, hands);
      return true;
    }
  }
  const bool shells_short = c.ammo < kShellsWanted && c.funds >= 200;
  if (!shop_visited_ && !shop_done_ && (shells_short || c.turret >= game::kFirstPremium)) {
    if (const Seen* store = seen.first("oStoreButton")) {
      tap_on(seen, *store, hands);
      return true;
    }
  }
  if (const Seen* begin = seen.first("oBeginButton")) {
    turret_chosen_ = c.turret;
    tap_on(seen, *begin, hands);
    return true;
  }
  return false;
}

bool Screens::act(const Sight& seen, std::uint64_t now, Hands& hands) {
  if (seen.scene == "rLvl1") {
    shop_visited_ = shop_done_ = false;
    armor_bought_ = 0;
    const bool offer = seen.shows("oOutOfAmmo") || seen.shows("oOutOfFuel");
    if (!offer) offer_since_ = 0;
    if (offer) {
      // The offer takes no answer in its first half second: YES, to play on.
      hands.let_go_of_everything();
      if (offer_since_ == 0) offer_since_ = now;
      if (now > offer_since_ + 30 && now > last_act_ + kTapPace) {
        hands.press(key::Y);
        last_act_ = now;
      }
      return true;
    }
    if (const Seen* engage = seen.first("oEngageButton")) {
      if (now > last_act_ + kTapPace) {
        tap_on(seen, *engage, hands);
        last_act_ = now;
      }
      return true;
    }
    return false;
  }
  hands.let_go_of_everything();
  if (now <= last_act_ + kTapPace) return true;
  if (seen.scene == "rTitle") {
    // START has the focus on the title.
    if (seen.focus == "oMenuButton") {
      hands.press(key::Enter);
      last_act_ = now;
    }
    return true;
  }
  if (seen.scene == "rBuy" && market(seen, hands)) last_act_ = now;
  return true;
}

}  // namespace bot
