// The supply and equipment shop: opening it over a frozen market, what each tile buys, the
// short-funds notice and closing it with a save, all driven by taps on the real market.
#include <filesystem>
#include <set>

#include "../game_fixture.hpp"
#include "engine/reals.hpp"
#include "game/state/save_file.hpp"

using eng::Entity;
using namespace eng::literals;

namespace {

// The campaign's stocks that the shop sells, in one comparable value.
struct Stocks {
  // The order of these fields is the order of the braces in stocks_of and of the gain rows further
  // down, so {0, 0, 50, 0, 0, 0, 0} reads as 50 fuel. A new field must go into all of them at the
  // same place.
  double funds, stars, fuel, armor, rounds, shells, trucks;
  // Compares the doubles exactly, which works because the tests use whole numbers or halves and
  // simple sums of them.
  friend bool operator==(const Stocks&, const Stocks&) = default;
};
Stocks stocks_of(const game::Campaign& c) {
  return {c.funds, c.stars, c.fuel, c.stat[game::Stat::Armor], c.mgrnds, c.ammo, c.trucks};
}
// GoogleTest finds this by argument-dependent lookup, so a failed comparison lists each stock by
// name.
void PrintTo(const Stocks& s, std::ostream* os) {
  *os << "funds " << s.funds << " stars " << s.stars << " fuel " << s.fuel << " armor " << s.armor
      << " rounds " << s.rounds << " shells " << s.shells << " trucks " << s.trucks;
}

class Shop : public test::GameFixture {
 protected:
  void enter_market() {
    world.start();
    world.enter_scene_now("rBuy");
    frames(1);
  }
  void open_shop() {
    enter_market();
    tap_on(*first(game::oStoreButton));
  }
  Entity& tile(int slot) {
    Entity* found = nullptr;
    world.for_each(game::oBuySupplies, [&](Entity& t) {
      if (static_cast<int>(t.frame) == slot) found = &t;
    });
    EXPECT_NE(found, nullptr) << "no tile for slot " << slot;
    return *found;
  }
};

TEST_F(Shop, TheButtonsStandInTheMarketsLeftColumn) {
  enter_market();
  ASSERT_EQ(count(game::oStoreButton), 1);
  EXPECT_EQ(first(game::oStoreButton)->pos(), (eng::Vec2{70, 440}));
  EXPECT_EQ(first(game::oStoreButton)->depth, -1);
  EXPECT_EQ(first(game::oWheelIcon)->pos(), (eng::Vec2{70, 560}));
  EXPECT_EQ(plays("sndButtonPress"), 1);  // the store button clicks as the market appears
  EXPECT_EQ(count(game::obj_supply_store), 0);
}

TEST_F(Shop, OpeningFreezesTheMarketAndLaysOutElevenTiles) {
  open_shop();
  EXPECT_EQ(plays("sndButtonPress"), 2);
  ASSERT_EQ(count(game::obj_supply_store), 1);
  Entity& shop = *first(game::obj_supply_store);
  EXPECT_EQ(shop.pos(), (eng::Vec2{640, 360}));
  for (game::GameKind frozen : {game::oBuyGui, game::oStoreButton, game::oWheelIcon,
                                game::oBeginButton, game::oBuildTankMessage, game::oDownArrow})
    EXPECT_EQ(count(frozen), 0) << frozen;
  ASSERT_EQ(count(game::oBuySupplies), 11);
  struct Expected {
    double dx, dy, price;
  };
  // Two rows, six tiles and five, 120 apart: their labels at a size a phone reads keep clear.
  const Expected expected[11] = {{-270, -110, 100}, {-150, -110, 200}, {-30, -110, 300},
                                 {90, -110, 150},   {210, -110, 175},  {330, -110, 375},
                                 {-150, 96, 550},   {-30, 96, 200},    {90, 96, 400},
                                 {210, 96, 800},    {330, 96, 1000}};
  for (int slot = 0; slot < 11; ++slot) {
    Entity& t = tile(slot);
    EXPECT_EQ(t.pos(), (eng::Vec2{640 + expected[slot].dx, 360 + expected[slot].dy})) << slot;
    EXPECT_EQ(t.num("price"_f), expected[slot].price) << slot;
    EXPECT_EQ(t.depth, -1);
    EXPECT_EQ(world.get(shop.ref(eng::field_key("item[" + std::to_string(slot) + "]"))), &t)
        << slot;
  }
  ASSERT_EQ(count(game::oStoreBack), 1);
  EXPECT_EQ(first(game::oStoreBack)->pos(), (eng::Vec2{640 - 364, 360 + 160}));
  frames(30);
  EXPECT_EQ(tile(4).frame, 4);  // the slot stays put: the picture does not animate
  EXPECT_TRUE(texts().count("SUPPLY and EQUIPMENT SHOP"));
  EXPECT_TRUE(texts().count("Combat\nPack"));
  EXPECT_TRUE(texts().count("$1000"));
  EXPECT_FALSE(texts().count("STANDARD TANKS"));  // the frozen market draws nothing
}

TEST_F(Shop, EachTileBuysItsBundleForExactlyItsPrice) {
  open_shop();
  struct Case {
    int slot;
    Stocks gain;  // funds and stars aside from the price
  };
  const Case cases[] = {
      {0, {0, 0, 0, 0, 40, 0, 0}}, {1, {0, 0, 0, 0, 0, 20, 0}}, {2, {0, 0, 0, 10, 0, 0, 0}},
      {3, {0, 0, 50, 0, 0, 0, 0}}, {4, {0, 0, 0, 0, 80, 0, 0}}, {5, {0, 0, 0, 0, 0, 40, 0}},
      {6, {0, 0, 0, 20, 0, 0, 0}}, {7, {0, 0, 0, 5, 0, 0, 0}},  {8, {0, 0, 6, 6, 6, 6, 0}},
      {9, {0, 0, 0, 0, 0, 0, 1}},  {10, {0, 1, 0, 0, 0, 0, 0}},
  };
  int purchases = 0;
  for (const Case& k : cases) {
    Entity& t = tile(k.slot);
    campaign().funds = t.num("price"_f);
    const Stocks before = stocks_of(campaign());
    tap_on(t);
    const Stocks& g = k.gain;
    EXPECT_EQ(stocks_of(campaign()), (Stocks{0, before.stars + g.stars, before.fuel + g.fuel,
                                             before.armor + g.armor, before.rounds + g.rounds,
                                             before.shells + g.shells, before.trucks + g.trucks}))
        << "slot " << k.slot;
    EXPECT_EQ(plays("sndPurchase"), ++purchases);
  }
  EXPECT_EQ(count(game::oNotEnoughFunds), 0);
}

TEST_F(Shop, NothingHasAnUpperLimit) {
  open_shop();
  campaign().funds = 100000;
  campaign().stat[game::Stat::Armor] = 5000;
  // Each tap adds 20 armor for 550, so twenty taps give 5000 + 400 = 5400 and leave 89000.
  for (int i = 0; i < 20; ++i) tap_on(tile(6));
  EXPECT_EQ(campaign().stat[game::Stat::Armor], 5400);
  EXPECT_EQ(campaign().funds, 100000 - 20 * 550);
}

TEST_F(Shop, ShortFundsShowOneNoticeThatOutlivesTheLastTapBy90Frames) {
  open_shop();
  campaign().funds = 999.5;
  const Stocks before = stocks_of(campaign());
  Entity& star = tile(10);
  for (int i = 0; i < 5; ++i) {
    tap_on(star);
    frames(10);
  }
  EXPECT_EQ(stocks_of(campaign()), before);
  EXPECT_EQ(plays("sndPurchase"), 0);
  ASSERT_EQ(count(game::oNotEnoughFunds), 1);
  EXPECT_EQ(first(game::oNotEnoughFunds)->pos(), (eng::Vec2{star.x(), star.y() - 80}));
  EXPECT_EQ(first(game::oNotEnoughFunds)->depth, -10);
  frames(79);  // the last tap's notice lives 90 frames from that tap's frame: 10 + 79 so far
  EXPECT_EQ(count(game::oNotEnoughFunds), 1);
  frames(1);
  EXPECT_EQ(count(game::oNotEnoughFunds), 0);
}

TEST_F(Shop, ClosingSavesAndBringsTheMarketBackWithItsCatalogueHidden) {
  enter_market();
  tap_on(*first(game::oBuildTankButton));
  ASSERT_EQ(count(game::oBuyBox), 6);  // the catalogue was showing
  tap_on(*first(game::oStoreButton));
  EXPECT_FALSE(std::filesystem::exists(dir / game::kSaveFile));
  campaign().funds = 450;
  tap_on(tile(0));
  tap_on(*first(game::oStoreBack));
  for (game::GameKind gone : {game::obj_supply_store, game::oBuySupplies, game::oStoreBack}) {
    int all = 0;
    world.for_each(gone, [&](Entity&) { ++all; });
    EXPECT_EQ(all, 0) << gone;
  }
  EXPECT_EQ(count(game::oBuyGui), 1);
  EXPECT_EQ(count(game::oStoreButton), 1);
  EXPECT_EQ(count(game::oBuildTankMessage), 1);
  EXPECT_EQ(count(game::oBuildTankButton), 1);
  EXPECT_EQ(count(game::oBuyBox) + count(game::o128x64) + count(game::oRightArrow), 0);
  game::Campaign saved;
  game::campaign_load(saved, state.storage);
  EXPECT_EQ(saved.funds, 350);
  EXPECT_EQ(saved.mgrnds, 390);
  tap_on(*first(game::oBuildTankButton));
  EXPECT_EQ(count(game::oBuyBox), 6);
}

TEST_F(Shop, ClosingWithoutBuyingStillSaves) {
  open_shop();
  campaign().spins = 7;  // changed elsewhere since the last save
  tap_on(*first(game::oStoreBack));
  ASSERT_TRUE(std::filesystem::exists(dir / game::kSaveFile));
  game::Campaign saved;
  game::campaign_load(saved, state.storage);
  EXPECT_EQ(saved.spins, 7);
}

}  // namespace

TEST_F(Shop, TheBackButtonStandsClearOfThePricesAndAnswersWhereItIsDrawn) {
  open_shop();
  frames(1);
  const eng::DrawOp* picture = nullptr;
  for (const eng::DrawOp& op : draw.ops)
    if (op.type == eng::DrawOp::Type::Sprite && op.sprite.sprite == world.sprite("sStoreBack"))
      picture = &op;
  ASSERT_NE(picture, nullptr);
  // Its picture, 64 square about its centre, stands left of the lower row's first tile and its
  // "$550" (font2, 22 high, four glyphs of at most 14 across), below the upper row's "$100".
  EXPECT_LT(picture->sprite.pos.x + 32, tile(6).x() - 2 * 14);
  EXPECT_GT(picture->sprite.pos.y - 32, tile(0).y() + 96 + 11);
  // A tap on the lower part of the picture, below its own place, closes the shop too.
  tap_at(picture->sprite.pos.x, picture->sprite.pos.y + 28);
  EXPECT_EQ(count(game::obj_supply_store), 0);
  EXPECT_EQ(count(game::oStoreBack), 0);
}

TEST_F(Shop, CratesAndTheStarSayWhatTheyHold) {
  open_shop();
  frames(1);
  // Looks for text drawn exactly at the tile's x and 60 above its y. For slot 4 that is (644,
  // 172), so moving the labels in the shop means changing the offset here.
  auto label_over = [&](int slot) -> std::string {
    const Entity& t = tile(slot);
    for (const eng::DrawOp& op : draw.ops)
      if (op.type == eng::DrawOp::Type::Text && op.rect.left == t.x() && op.rect.top == t.y() - 60)
        return op.text;
    return "";
  };
  EXPECT_EQ(label_over(4), "MG rounds");
  EXPECT_EQ(label_over(5), "Shells");
  EXPECT_EQ(label_over(6), "Armor");
  EXPECT_EQ(label_over(10), "Combat star");
  EXPECT_EQ(label_over(0), "");
}
