#include "game/market/supply_shop.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "engine/reals.hpp"
#include "game/market/market_draw.hpp"
#include "game/overlay/freeze.hpp"
#include "game/overlay/stock_bar.hpp"
#include "game/state/asset_names.hpp"
#include "game/state/game_state.hpp"
#include "game/state/kinds.hpp"
#include "game/ui/panel_look.hpp"

namespace game {
namespace {

using eng::Entity;
using eng::Vec2;
using eng::World;
using namespace eng::literals;

using namespace stock;

struct Grant {
  Stock stock = nullptr;  // null in the unused places of a bundle
  double amount = 0;
};

// One tile of the shop, by slot: where it stands from the shop's centre, its labels, its price
// in war funds and the bundle one tap buys.
struct Item {
  Vec2 offset;
  const char* quantity;
  const char* name;
  const char* holds;  // above the tile, for the tiles whose name does not say what they hold
  double price;
  std::array<Grant, 4> bundle;
};

constexpr int kSlots = 11;
constexpr int kCombatPack = 8;
// Two rows of tiles far enough apart that their labels, at a size a phone can read, stand
// clear of each other; the back button keeps the lower row's left.
constexpr double kColumn0 = -270, kColumnStep = 120, kRow0 = -110, kRow1 = 96;
constexpr Vec2 at(int column, double row) { return {kColumn0 + kColumnStep * column, row}; }
const std::array<Item, kSlots> kItems{{
    {at(0, kRow0), "40x", "MG", nullptr, 100, {{{rounds, 40}}}},
    {at(1, kRow0), "20x", "Ammo", nullptr, 200, {{{shells, 20}}}},
    {at(2, kRow0), "10x", "Armor", nullptr, 300, {{{armor, 10}}}},
    {at(3, kRow0), "50x", "Fuel", nullptr, 150, {{{fuel, 50}}}},
    {at(4, kRow0), "80x", "Crate", "MG rounds", 175, {{{rounds, 80}}}},
    {at(5, kRow0), "40x", "Crate", "Shells", 375, {{{shells, 40}}}},
    {at(1, kRow1), "20x", "Crate", "Armor", 550, {{{armor, 20}}}},
    {at(2, kRow1), "5x", "Armor", nullptr, 200, {{{armor, 5}}}},
    {at(3, kRow1),
     "6x",
     "Combat\nPack",
     nullptr,
     400,
     {{{rounds, 6}, {shells, 6}, {fuel, 6}, {armor, 6}}}},
    {at(4, kRow1), "1x", "Trucks", nullptr, 800, {{{trucks, 1}}}},
    {at(5, kRow1), "1x", "Buy", "Combat star", 1000, {{{stars, 1}}}},
}};

const Item& item_of(const Entity& tile) {
  // The frame is cut to a whole number and clamped, so a frame of 12 gives the last row, 10, and
  // not a read past the table.
  return kItems[static_cast<std::size_t>(std::clamp(static_cast<int>(tile.frame), 0, kSlots - 1))];
}

// The shop keeps its tiles in the fields item[0] to item[10].
std::string item_field(int slot) { return "item[" + std::to_string(slot) + "]"; }

// ---- Store button ----

void store_button_create(World& w, Entity& self) {
  self.depth = -1;
  button_sound(w);
}

void store_button_tap(World& w, Entity& self) {
  button_sound(w);
  // The button's position is just a starting point, since shop_create moves the shop to the middle
  // of the scene.
  w.create(obj_supply_store, self.x(), self.y());
}

void store_button_draw(World& w, Entity& e) {
  w.draw_self(e);
  w.canvas().text({e.x(), e.y() + 58}, "SUPPLY\nSHOP", eng::centred(eng::Font::F2, eng::kWhite));
}

// ---- The shop ----

void shop_create(World& w, Entity& self) {
  self.set_pos(w.scene_width() / 2, w.scene_height() / 2);
  // The shop is centred before this because the tiles are placed from its position, and the tiles
  // are made after it so that they stay awake.
  freeze_behind(w, self);
  for (int slot = 0; slot < kSlots; ++slot) {
    const Item& item = kItems[static_cast<std::size_t>(slot)];
    Entity& tile = w.create(oBuySupplies, self.x() + item.offset.x, self.y() + item.offset.y, -1.0);
    // The frame is the tile's link to its row; tile_create sets the frame speed to 0, so animation
    // does not carry it to another item.
    tile.frame = slot;
    // Both the label and the charge read this field, so the price shown is the price paid.
    tile.num("price"_f) = item.price;
    self.ref(eng::field_key(item_field(slot))) = tile.handle();
  }
  w.create(oStoreBack, self.x() - 364, self.y() + 160, -1.0);
}

void shop_draw(World& w, Entity& e) {
  w.canvas().round_rect({e.x() - 400, e.y() - 256, e.x() + 400, e.y() + 256}, 80, eng::kBlack,
                        kPanelAlpha, false);
  draw_stock_bar(w, {768, 0.7, 24, 14});
  w.canvas().text({e.x(), e.y() - 232}, "SUPPLY and EQUIPMENT SHOP",
                  {eng::Font::F0, eng::kWhite, 1, eng::HAlign::Center, eng::VAlign::Top});
}

// ---- Item tiles ----

void tile_create(World&, Entity& self) { self.set_frame_speed(0); }

void tile_tap(World& w, Entity& self) {
  Campaign& c = campaign(w);
  const double price = self.num("price"_f);
  if (!eng::real_ge(c.funds, price)) {
    replace_short_funds_notice(w, self.pos());
    return;
  }
  w.audio().play(sndPurchase, false);
  c.funds -= price;
  for (const Grant& g : item_of(self).bundle)
    if (g.stock) g.stock(c) += g.amount;
}

// The labels and the price come after the world draw, so that the back button next to the
// lower row never hides a price.
void tile_labels_draw(World& w, Entity& e) {
  const Item& item = item_of(e);
  eng::Canvas& g = w.canvas();
  const bool two_lines = static_cast<int>(e.frame) == kCombatPack;
  g.text({e.x(), e.y() - 28}, item.quantity, eng::centred(eng::Font::F2, eng::kYellow));
  g.text({e.x(), e.y() + (two_lines ? -70 : 28)}, item.name,
         eng::centred(eng::Font::F2, eng::kWhite));
  if (item.holds) g.text({e.x(), e.y() - 60}, item.holds, eng::centred(eng::Font::F2, eng::kWhite));
  g.sprite({w.sprite(sWarFunds), 0, {e.x(), e.y() + 64}});
  g.text({e.x(), e.y() + 96}, "$" + eng::number_text(e.num("price"_f)),
         eng::centred(eng::Font::F2, eng::kGreen));
}

}  // namespace

void register_supply_shop(World& w) {
  w.define(eng::Kind(oStoreButton)
               .sprite(sStoreButton)
               .on_create(store_button_create)
               .on_tap(store_button_tap)
               .on_draw(store_button_draw));
  eng::Kind shop(obj_supply_store);
  for (int slot = 0; slot < kSlots; ++slot) shop.field(item_field(slot), eng::Handle{});
  w.define(shop.on_create(shop_create).on_draw(shop_draw));
  w.define(eng::Kind(oBuySupplies)
               .sprite(sBuySupplies)
               .shown_field("price", 0.0)
               .on_create(tile_create)
               .on_tap(tile_tap)
               .on_end_draw(tile_labels_draw));
}

}  // namespace game
