// The war market: catalogue rules, purchases through the slot buttons, the notices, BEGIN,
// the build panel and the garage, all driven by taps on the real scenes.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../battle_tank.hpp"
#include "../game_fixture.hpp"
#include "engine/reals.hpp"
#include "game/state/asset_names.hpp"
#include "game/state/catalogue.hpp"

using eng::Entity;
using game::Campaign;
using namespace eng::literals;

namespace {

// Drives the real market scene by taps at fixed GUI points and reads results from the campaign,
// the entity counts and the last frame's drawing. The points follow the scene's layout, so moving
// cards or arrows there means changing them here.
class Market : public test::GameFixture {
 protected:
  // Into the market with the catalogue uncovered.
  void open_market() {
    // The market opens with its notice alone: boxes, slot buttons and card arrows appear once the
    // build button is tapped. Slot and arrow taps therefore need this run first.
    world.start();
    world.enter_scene_now("rBuy");
    frames(1);
    tap_on(*first(game::oBuildTankButton));
  }
  // Pages forward with the lower arrow and relies on page 6 wrapping to 0. From page 3, asking for
  // page 0 takes four taps: 4, 5, 6, 0. The argument must lie in 0 to 6, or the loop never ends.
  void to_page(int page) {
    while (first(game::oBuyGui)->num("page"_f) != page) tap_at(1208, 560);
  }
  // The slot buttons: column 0 to 2, hull row or turret row.
  void tap_slot(int column, bool hull) { tap_at(288 + 352.0 * column, hull ? 384 : 672); }
};

// Slots 0 to 2 and 6 belong to the hull, slots 3 to 5 to the turret. Hull 9 turns {5, 0, 0, 2, 3,
// 60, 0} into {34, 1, 1, 2, 3, 60, 1}, leaving the middle 2, 3, 60 alone. Turret 18 later replaces
// just that middle with 1, 0, 120.
TEST(Catalogue, ChoosingAPartWritesOnlyItsOwnSlots) {
  eng::Rng rng(3);
  game::Campaign c;
  c.stat = {5, 0, 0, 2, 3, 60, 0};
  c.turret = 1;
  c.turrettype = game::kClassABC;
  game::apply_hull(c, game::hull_entry(9), rng);
  EXPECT_EQ(c.body, 9);
  EXPECT_EQ(c.stat, (game::Stats{34, 1, 1, 2, 3, 60, 1}));
  EXPECT_EQ(game::classes_text(c.bodytype), "A");
  EXPECT_EQ(game::classes_text(c.turrettype), "ABC");
  game::apply_hull(c, game::hull_entry(7), rng);  // less armor than before: lowered
  EXPECT_EQ(c.stat[game::Stat::Armor], 20);
  game::apply_turret(c, game::turret_entry(18), rng);
  EXPECT_EQ(c.turret, 18);
  EXPECT_EQ(c.stat, (game::Stats{20, 5, 4, 1, 0, 120, 1}));
  EXPECT_EQ(game::classes_text(c.turrettype), "C");
  // Mounting turret 18 must leave the hull's id as it was, just as the hull changes left the
  // turret's letters "ABC".
  EXPECT_EQ(c.body, 7);
}

// The fit rule on the letters themselves: a hull's class (its highest letter) must be among the
// turret's letters, and no part on either side fits everything.
TEST(Catalogue, TheFitRuleOverEveryPairOfLetters) {
  using game::Classes;
  struct Case {
    Classes hull, turret;
    bool fits;
  };
  const Classes none{}, a = game::kClassA, ab = game::kClassAB, abc = game::kClassABC,
                        bc = game::kClassBC, c = game::kClassC;
  // Four hull classes against four turret classes. Hull AB goes by its B, so BC carries it and C
  // does not; hull A goes by its A, so BC refuses it. A side with no letters fits in each row
  // where it appears.
  const Case cases[] = {
      {a, abc, true},    {a, bc, false},   {a, c, false},   {a, none, true},
      {ab, abc, true},   {ab, bc, true},   {ab, c, false},  {ab, none, true},
      {abc, abc, true},  {abc, bc, true},  {abc, c, true},  {abc, none, true},
      {none, abc, true}, {none, bc, true}, {none, c, true}, {none, none, true},
  };
  for (const Case& k : cases) {
    const std::string what = game::classes_text(k.hull) + " / " + game::classes_text(k.turret);
    EXPECT_EQ(game::hull_carries(k.hull, k.turret), k.fits) << what;
    // Both sides of the market ask the same rule: a hull against the turret mounted, a turret
    // against the hull mounted.
    game::Campaign mounted;
    mounted.turrettype = k.turret;
    mounted.bodytype = k.hull;
    // The same expectation is put to real catalogue entries carrying exactly the case's letters. A
    // letter set that no entry has is still covered by the direct hull_carries check above.
    for (int id = 1; id <= 21; ++id) {
      if (game::hull_entry(id).letters == k.hull) {
        EXPECT_EQ(game::may_fit_hull(mounted, game::hull_entry(id)), k.fits) << what;
      }
      if (game::turret_entry(id).letters == k.turret) {
        EXPECT_EQ(game::may_fit_turret(mounted, game::turret_entry(id)), k.fits) << what;
      }
    }
  }
}

// The letters as the save file writes them, and what a hand-edited save's other texts read as.
TEST(Catalogue, ClassLettersReadAndWriteAsTheSaveFileHoldsThem) {
  // These are the canonical spellings, so reading one and writing it again must give the same
  // text. "None" stands for the empty set.
  for (const char* text : {"A", "AB", "ABC", "BC", "C", "None"})
    EXPECT_EQ(game::classes_text(game::classes_from_text(text)), text);
  // The order of the letters does not matter when reading: "BA" gives the same set as "AB", and
  // would be written back as "AB".
  EXPECT_EQ(game::classes_from_text("BA"), game::kClassAB);
  // A doubled letter, an extra letter, lower case or a trailing space makes the whole text read as
  // no letters. Such a part then fits with everything, as the empty set does in the fit rule.
  for (const char* other : {"", "Scout", "AA", "ABCD", "a", "None "})
    EXPECT_TRUE(game::classes_from_text(other).none()) << other;
}

TEST(Catalogue, ClassLettersDecideWhatFits) {
  // Builds a campaign with nothing but the turret's letters set and collects the ids of the hulls
  // it would accept, so a failure prints the differing ids.
  auto allowed_hulls = [](game::Classes turrettype) {
    game::Campaign c;
    c.turrettype = turrettype;
    std::set<int> ids;
    for (int id = 1; id <= 21; ++id)
      if (game::may_fit_hull(c, game::hull_entry(id))) ids.insert(id);
    return ids;
  };
  auto allowed_turrets = [](game::Classes bodytype) {
    game::Campaign c;
    c.bodytype = bodytype;
    std::set<int> ids;
    for (int id = 1; id <= 21; ++id)
      if (game::may_fit_turret(c, game::turret_entry(id))) ids.insert(id);
    return ids;
  };
  EXPECT_EQ(allowed_hulls(game::kClassC), (std::set<int>{12, 14, 18, 20, 21}));
  // A BC turret lacks an A, so it refuses the nine hulls whose highest letter is A and leaves 21 -
  // 9 = 12.
  EXPECT_EQ(allowed_hulls(game::kClassBC).size(), 21u - 9u);
  EXPECT_EQ(allowed_hulls(game::Classes{}).size(), 21u);
  EXPECT_EQ(allowed_turrets(game::kClassA), (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 17, 19}));
  // Against the list for an A hull this one gains 10, 11, 13, 15 and 16, the turrets that have a B
  // but no A. Still left out are 12, 14, 18, 20 and 21, which offer C alone.
  EXPECT_EQ(allowed_turrets(game::kClassAB),
            (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 16, 17, 19}));
  EXPECT_EQ(allowed_turrets(game::Classes{}).size(), 21u);
}

// Entry 15 is Tank X on both sides of the catalogue. Unlike the fixed entries it draws its values
// when applied, so it is mounted 200 times and the bounds are checked after each round.
TEST(Catalogue, TankXDrawsItsValuesWithinTheirBounds) {
  // The fixed seed makes the 200 rounds repeat exactly. Armor can take 141 whole values, 120 to
  // 260, so a different seed or a changed order of draws may miss one of the two bounds that the
  // last check expects.
  eng::Rng rng(11);
  game::Campaign c;
  std::set<double> armors;
  for (int i = 0; i < 200; ++i) {
    game::apply_hull(c, game::hull_entry(15), rng);
    game::apply_turret(c, game::turret_entry(15), rng);
    armors.insert(c.stat[game::Stat::Armor]);
    EXPECT_TRUE(c.stat[game::Stat::Armor] >= 120 && c.stat[game::Stat::Armor] <= 260 &&
                c.stat[game::Stat::Armor] == std::floor(c.stat[game::Stat::Armor]));
    EXPECT_TRUE(c.stat[game::Stat::TopSpeed] >= 1 && c.stat[game::Stat::TopSpeed] <= 3 &&
                c.stat[game::Stat::Maneuverability] >= 1 &&
                c.stat[game::Stat::Maneuverability] <= 3);
    EXPECT_TRUE(c.stat[game::Stat::TurretRotation] >= 1 &&
                c.stat[game::Stat::TurretRotation] <= 3 && c.stat[game::Stat::Firepower] >= 24 &&
                c.stat[game::Stat::Firepower] <= 60);
    EXPECT_TRUE(c.stat[game::Stat::Reload] >= 30 && c.stat[game::Stat::Reload] <= 150);
    // Fuel burn is not drawn: it stays 2 on each purchase of Tank X.
    EXPECT_EQ(c.stat[game::Stat::FuelBurn], 2);
  }
  // Guards the spread: a draw stuck on a few values could pass the range checks, but not give more
  // than 50 different armors.
  EXPECT_GT(armors.size(), 50u);
  EXPECT_TRUE(armors.count(120) && armors.count(260));  // both bounds come up
}

TEST(Catalogue, CardsPrintTheirOwnTexts) {
  using game::hull_card;
  using game::turret_card;
  EXPECT_EQ(hull_card(game::hull_entry(1), 1),
            (game::CardLines{"Type: Wheeled", "Armor: 24", "Speed: 4", "Maneuverability: 3"}));
  EXPECT_EQ(hull_card(game::hull_entry(14), 2),
            (game::CardLines{"Fuel Burn: 3", "Carries turrets: ABC", "Fells every tree",
                             "Held back by hedgehogs"}))
      << "the second page fills its card";
  EXPECT_EQ(hull_card(game::hull_entry(1), 2)[2], "Held back by big trees");
  EXPECT_EQ(hull_card(game::hull_entry(15), 1)[1], "Armor: ?");
  // The rate of fire is printed in seconds while the stat counts frames, 30 to the second: a
  // reload of 75 frames prints as 2.5 sec.
  EXPECT_EQ(
      turret_card(game::turret_entry(7)),
      (game::CardLines{"Type: Cannon", "Rotation: 1.5", "Firepower: 3", "Rate of Fire: 2.5 sec"}));
  EXPECT_EQ(turret_card(game::turret_entry(18))[2], "Firepower: 0");
  // Funds are padded with zeros to five digits and stars to two, so 900 prints as 00900 and 5 as
  // 05, while 10000 already fills its width.
  EXPECT_EQ(game::funds_price_text(game::turret_entry(20).price), "10000");
  EXPECT_EQ(game::stars_price_text(game::hull_entry(12).price), "05");
  EXPECT_EQ(game::funds_price_text(game::turret_entry(16).price), "00900");
}

// What each card prints, read off the screen: its white lines and its yellow prices, with the
// class-letter icons drawn on it.
struct CardPrint {
  std::map<std::string, std::string> values;  // "Armor" -> "24", "Rate of Fire" -> "2.5 sec"
  std::vector<std::string> prices;            // funds then stars, on premium cards
  // The starting values lie far off the screen on the side that any real position beats, so the
  // first line or icon read replaces them through min or max.
  double first_line_y = 1e9, icons_bottom = -1e9, icons_left = 1e9;
};

// Walks 7 pages of 3 columns and 2 rows, reads each card from the drawing, then buys the part and
// compares the print with what was really charged and written. Print and effect are thus checked
// against each other, with no second price list to maintain here.
TEST_F(Market, EveryCardShowsWhatThePartCostsAndDoes) {
  open_market();
  const eng::SpriteId icon = world.sprite("sType48x48");
  const eng::SpriteInfo& icon_art = world.sprites().info(icon);
  // Picks a card's contents out of the whole frame by position. Sprites are placed by their own
  // position, other drawing by the left top of its rectangle; what falls outside the card's box
  // belongs to a neighbour and is skipped.
  auto read_card = [&](double x, double y, CardPrint& out) {
    for (const eng::DrawOp& op : draw.ops) {
      const eng::Vec2 at = op.type == eng::DrawOp::Type::Sprite
                               ? op.sprite.pos
                               : eng::Vec2{op.rect.left, op.rect.top};
      // The card's box reaches 16 to the left of its place and 40 past its 256 units.
      if (at.x < x - 16 || at.x > x + 296 || at.y < y - 20 || at.y > y + 256) continue;
      // A sprite's position is where its origin lands, so its lower edge is the cell height less
      // the origin, scaled, below that point, and its left edge is the scaled origin to the left
      // of it.
      if (op.type == eng::DrawOp::Type::Sprite && op.sprite.sprite == icon) {
        out.icons_bottom = std::max(
            out.icons_bottom, at.y + (icon_art.cell_h - icon_art.origin.y) * op.sprite.yscale);
        out.icons_left = std::min(out.icons_left, at.x - icon_art.origin.x * op.sprite.xscale);
      }
      if (op.type != eng::DrawOp::Type::Text) continue;
      // Colour tells the two kinds of text apart: yellow is a price, in drawing order, and white
      // is a line of the card.
      if (op.color == eng::kYellow) out.prices.push_back(op.text);
      if (op.color != eng::kWhite) continue;
      const auto colon = op.text.find(": ");
      // White text without ": ", such as "Fells every tree", names no value and is passed over; it
      // does not count for the first line's height either.
      if (colon == std::string::npos) continue;
      // Splits at the separator and skips its two characters: "Armor: 24" has it at 5, giving
      // "Armor" and, from 7 on, "24".
      out.values[op.text.substr(0, colon)] = op.text.substr(colon + 2);
      out.first_line_y = std::min(out.first_line_y, at.y);
    }
  };
  // The number a card prints for a value, in the game's own units (reload in frames).
  auto printed = [](const CardPrint& card, const std::string& label) {
    // Throws when the card has no such label, so callers check for the label first.
    const std::string& v = card.values.at(label);
    const bool seconds = v.size() > 4 && v.ends_with(" sec");
    // " sec" is four characters long: "2.5 sec" is cut to "2.5" and times 30 gives 75 frames.
    // Other values are taken as they stand.
    return std::stod(seconds ? v.substr(0, v.size() - 4) : v) * (seconds ? 30 : 1);
  };
  constexpr double kCardX[] = {160, 512, 864};
  int parts = 0;
  for (int page = 0; page < 7; ++page) {
    to_page(page);
    for (int column = 0; column < 3; ++column) {
      for (bool hull : {true, false}) {
        // Three parts to a page, numbered from 1: page 4, column 2 gives 3 * 4 + 2 + 1 = 15, Tank
        // X.
        const int id = 3 * page + column + 1;
        const double x = kCardX[column], y = hull ? 160 : 448;
        const std::string what = std::string(hull ? "hull " : "turret ") + std::to_string(id);
        CardPrint card;
        // Draws the card afresh after the paging or the purchase before it, so the reading does
        // not come from an older frame.
        frames(1);
        read_card(x, y, card);
        if (hull) {  // the fuel burn is on the card's second page
          tap_at(x + 224, y + 144);
          CardPrint second;
          read_card(x, y, second);
          // Insert keeps a label that is already there, so the first page's values stand and the
          // second page just adds its own.
          card.values.insert(second.values.begin(), second.values.end());
          // Turns the card back to its first page. An arrow keeps its page while the player pages
          // through the catalogue, so without this tap the next hull in this column would be read
          // from the wrong side.
          tap_at(x + 224, y + 144);
        }
        // The lines run clear of the class-letter icons, which stay on the card.
        EXPECT_LT(card.icons_bottom, card.first_line_y - 10) << what;
        EXPECT_GE(card.icons_left, x + 200) << what;
        // Buy it with plenty to spare and nothing mounted that could refuse it.
        Campaign& c = campaign();
        // Refilled for each part, so the amount paid is simply what is missing afterwards. Hull
        // 12, for one, must leave 994000 funds and 995 stars.
        c.funds = 1000000;
        c.stars = 1000;
        c.bodytype = c.turrettype = game::Classes{};
        tap_slot(column, hull);
        const double funds_paid = 1000000 - c.funds, stars_paid = 1000 - c.stars;
        // Premium parts start at id 10, the first on page 3. The assertion on the count stops the
        // test before the two prices are indexed.
        if (id >= 10) {
          ASSERT_EQ(card.prices.size(), 2u) << what;
          EXPECT_EQ(std::stod(card.prices[0]), funds_paid) << what << " prints " << card.prices[0];
          EXPECT_EQ(std::stod(card.prices[1]), stars_paid) << what << " prints " << card.prices[1];
        } else {
          EXPECT_TRUE(card.prices.empty()) << what;
          EXPECT_EQ(funds_paid + stars_paid, 0) << what;
        }
        EXPECT_EQ(hull ? c.body : c.turret, id) << what;
        using game::Stat;
        // Pairs each printed label with the stat that the purchase writes: four for a hull, taken
        // from both pages of its card, and three for a turret.
        const std::vector<std::pair<std::string, Stat>> slots =
            hull ? std::vector<std::pair<std::string, Stat>>{{"Armor", Stat::Armor},
                                                             {"Speed", Stat::TopSpeed},
                                                             {"Maneuverability",
                                                              Stat::Maneuverability},
                                                             {"Fuel Burn", Stat::FuelBurn}}
                 : std::vector<std::pair<std::string, Stat>>{{"Rotation", Stat::TurretRotation},
                                                             {"Firepower", Stat::Firepower},
                                                             {"Rate of Fire", Stat::Reload}};
        for (const auto& [label, slot] : slots) {
          ASSERT_TRUE(card.values.contains(label)) << what << " prints no " << label;
          // A question mark has no number to parse, so it is checked against the id and the
          // comparison is skipped.
          if (card.values.at(label).starts_with("?")) {
            EXPECT_EQ(id, 15) << what << ": only Tank X draws its " << label << " at purchase";
            continue;
          }
          EXPECT_EQ(printed(card, label), c.stat[slot])
              << what << " prints " << label << ": " << card.values.at(label);
        }
        ++parts;
      }
    }
  }
  // 7 pages times 3 columns times 2 rows: shows that the loops went over the full catalogue.
  EXPECT_EQ(parts, 42);
}

TEST_F(Market, TheMusicPlaysOnThroughTheGarageAndBack) {
  world.start();
  ASSERT_TRUE(audio.playing("sndTitleMusic"));
  world.enter_scene_now("rBuy");
  frames(1);
  EXPECT_TRUE(audio.playing("sndTitleMusic"));
  tap_on(*first(game::oTankGarageButton));
  frames(1);
  ASSERT_EQ(world.scene().name, "rGarage");
  EXPECT_TRUE(audio.playing("sndTitleMusic"));
  tap_on(*first(game::oGarageBack));
  frames(1);
  ASSERT_EQ(world.scene().name, "rBuy");
  EXPECT_TRUE(audio.playing("sndTitleMusic"))
      << "the market sounds the same whichever way it is entered";
}

TEST_F(Market, OpensOnTheNoticeWithTheCatalogueHidden) {
  world.start();
  world.enter_scene_now("rBuy");
  frames(1);
  EXPECT_EQ(count(game::oBuyBox), 0);
  EXPECT_EQ(count(game::o128x64), 0);
  EXPECT_EQ(count(game::oRightArrow), 0);
  EXPECT_EQ(first(game::oBuildTankMessage)->pos(), (eng::Vec2{640, 360}));
  // The sound is compared with the count before the tap, so presses heard earlier in the run do
  // not matter.
  const int clicks = plays("sndButtonPress");
  tap_on(*first(game::oBuildTankButton));
  // One box, one slot button and one page arrow for each of the six cards.
  EXPECT_EQ(count(game::oBuyBox), 6);
  EXPECT_EQ(count(game::o128x64), 6);
  EXPECT_EQ(count(game::oRightArrow), 6);
  EXPECT_EQ(count(game::oBuildTankMessage), 0);
  EXPECT_EQ(plays("sndButtonPress"), clicks + 1);
}

TEST_F(Market, PageArrowsWrapAndTheTitleFollows) {
  open_market();
  tap_at(1208, 160);  // up from page 0
  EXPECT_EQ(first(game::oBuyGui)->num("page"_f), 6);
  EXPECT_TRUE(texts().count("PREMIUM TANKS"));
  EXPECT_TRUE(texts().count("Aftermath"));
  tap_at(1208, 560);  // down from page 6
  EXPECT_EQ(first(game::oBuyGui)->num("page"_f), 0);
  EXPECT_TRUE(texts().count("STANDARD TANKS"));
  EXPECT_TRUE(texts().count("SELECT"));
}

TEST_F(Market, StandardPartsAreFreeAndPremiumOnesCostExactlyTheirPrice) {
  open_market();
  // Funds and stars match the price of hull 12 exactly: having just enough must be accepted and
  // must leave zero of both.
  campaign().funds = 6000;
  campaign().stars = 5;
  tap_slot(2, true);  // Body 3
  EXPECT_EQ(campaign().body, 3);
  EXPECT_EQ(campaign().funds, 6000);
  // A standard part is mounted without the purchase sound, which is kept for parts that cost
  // something.
  EXPECT_EQ(plays("sndPurchase"), 0);
  to_page(3);
  tap_slot(2, true);  // Hell Raiser: 6000 and 5
  EXPECT_EQ(campaign().body, 12);
  EXPECT_EQ(campaign().stat[game::Stat::Armor], 480);
  EXPECT_EQ(campaign().funds, 0);
  EXPECT_EQ(campaign().stars, 0);
  EXPECT_EQ(plays("sndPurchase"), 1);
  EXPECT_EQ(count(game::oNotEnoughFunds), 0);
}

TEST_F(Market, ShortStarsShowOneNoticeAndChargeNothing) {
  open_market();
  // Funds are ample and stars are one short of the 5 needed, so the refusal can come from the
  // stars alone.
  campaign().funds = 9999;
  campaign().stars = 4;
  to_page(3);
  for (int i = 0; i < 3; ++i) tap_slot(2, true);
  EXPECT_EQ(campaign().body, 0);
  EXPECT_EQ(campaign().funds, 9999);
  ASSERT_EQ(count(game::oNotEnoughFunds), 1);
  // The slot button of column 2 is at 288 + 2 * 352 = 992, 384, and the notice stands 80 above it.
  EXPECT_EQ(first(game::oNotEnoughFunds)->pos(), (eng::Vec2{992, 384 - 80}));
  frames(88);  // the last tap's notice lives its own 90 frames
  EXPECT_EQ(count(game::oNotEnoughFunds), 1);
  frames(2);
  EXPECT_EQ(count(game::oNotEnoughFunds), 0);
  EXPECT_EQ(plays("sndPurchase"), 0);
}

TEST_F(Market, RefusedClassLettersSayNothing) {
  open_market();
  campaign().funds = 100000;
  campaign().stars = 100;
  to_page(3);
  tap_slot(2, false);  // turret 12 ("C") under no hull: fits
  EXPECT_EQ(campaign().turret, 12);
  to_page(0);
  tap_slot(0, true);  // a standard hull under a "C" turret: refused, silently
  EXPECT_EQ(campaign().body, 0);
  to_page(3);
  tap_slot(0, true);  // Fat Boy ("AB"): refused too
  EXPECT_EQ(campaign().body, 0);
  EXPECT_EQ(count(game::oNotEnoughFunds), 0);
  // Read here because turret 12 has already been paid for; the next check then concerns the hull's
  // 6000 alone.
  const double funds = campaign().funds;
  tap_slot(2, true);  // Hell Raiser ("ABC") takes it
  EXPECT_EQ(campaign().body, 12);
  EXPECT_EQ(campaign().funds, funds - 6000);
}

TEST_F(Market, BuyingTheSameEntryTwiceChargesTwice) {
  open_market();
  // Exactly twice Tank X's 800. Buying it again is a real purchase, since its values are drawn
  // anew each time.
  campaign().funds = 1600;
  to_page(4);
  tap_slot(2, true);  // Tank X, 800
  tap_slot(2, true);
  EXPECT_EQ(campaign().funds, 0);
  EXPECT_EQ(campaign().body, 15);
  EXPECT_EQ(plays("sndPurchase"), 2);
}

TEST_F(Market, ACardArrowTogglesItsCardsPageWhileThePlayerPages) {
  open_market();
  // The same arrow entity serves its card on every catalogue page, so the pointer is kept across
  // the paging below.
  Entity* arrow = world.nth(game::oRightArrow, 0);
  tap_on(*arrow);
  EXPECT_EQ(arrow->num("page"_f), 2);
  EXPECT_TRUE(texts().count("Fuel Burn: 1"));
  to_page(4);
  EXPECT_TRUE(texts().count("Fuel Burn: 2"));  // Thundrake on the same card
  EXPECT_FALSE(texts().count("Armor: 180"));
  tap_on(*arrow);
  EXPECT_EQ(arrow->num("page"_f), 1);
  EXPECT_TRUE(texts().count("Armor: 180"));
}

TEST_F(Market, BeginNeedsArmor) {
  open_market();
  const Entity& begin = *first(game::oBeginButton);
  // Repeated taps must not pile up notices: after five there is still one.
  for (int i = 0; i < 5; ++i) tap_on(begin);
  EXPECT_EQ(world.scene().name, "rBuy");
  ASSERT_EQ(count(game::oNoArmor), 1);
  EXPECT_EQ(first(game::oNoArmor)->pos(), (eng::Vec2{640, 280}));
  EXPECT_TRUE(texts().count("No armor! Select a new body or purchase\nmore armor."));
  // Choosing a hull is enough to get armor, and no turret is mounted before BEGIN. Column 1 on
  // page 0 is hull 2, which the level then shows as sTank2.
  tap_slot(1, true);
  tap_on(*first(game::oBeginButton));
  EXPECT_EQ(world.scene().name, "rLvl1");
  EXPECT_EQ(first(game::oTank1)->sprite(), world.sprite("sTank2"));
}

TEST_F(Market, APurchaseReachesTheFileOnlyAtTheNextSave) {
  open_market();
  campaign().funds = 500;
  to_page(3);
  tap_slot(0, true);
  EXPECT_EQ(campaign().body, 10);
  EXPECT_FALSE(std::filesystem::exists(dir / "savedata.ini"));
  // With no save file to read, the restart falls back to a new campaign: no body and 100 funds,
  // whatever was bought before.
  world.restart_game();
  frames(1);
  EXPECT_EQ(campaign().body, 0);
  EXPECT_EQ(campaign().funds, 100);
}

TEST_F(Market, TheBuildPanelFreezesTheMarketAndItsBackButtonSaves) {
  open_market();
  // The panel ignores the place it is created at and centres itself; its back button is then set
  // relative to that centre.
  world.create(game::oTankBuild, 10, 10);
  EXPECT_EQ(first(game::oTankBuild)->pos(), (eng::Vec2{640, 360}));
  EXPECT_EQ(count(game::oBuyGui), 0);
  EXPECT_EQ(count(game::oBeginButton), 0);
  ASSERT_EQ(count(game::oStoreBack), 1);
  EXPECT_EQ(first(game::oStoreBack)->pos(), (eng::Vec2{640 - 364, 360 + 160}));
  frames(1);
  EXPECT_TRUE(texts().count("TANK BUILD:"));
  tap_on(*first(game::oStoreBack));
  // Counts cannot be negative, so a sum of zero means that none of the three is left.
  EXPECT_EQ(count(game::oTankBuild) + count(game::oBuyTankButton) + count(game::oStoreBack), 0);
  EXPECT_EQ(count(game::oBuyGui), 1);
  EXPECT_EQ(count(game::oBuildTankMessage), 1);  // back in the notice state
  EXPECT_EQ(count(game::oBuyBox), 0);
  EXPECT_TRUE(std::filesystem::exists(dir / "savedata.ini"));
}

TEST_F(Market, TheGarageClearsTheLettersAndNothingElse) {
  open_market();
  campaign().funds = 100000;
  campaign().stars = 100;
  to_page(3);
  tap_slot(2, true);
  tap_slot(2, false);  // Hell Raiser hull and turret
  // A copy, so that it still holds the values from before the garage when compared later.
  const auto stats = campaign().stat;
  tap_on(*first(game::oTankGarageButton));
  EXPECT_EQ(world.scene().name, "rGarage");
  EXPECT_EQ(game::classes_text(campaign().bodytype), "None");
  EXPECT_EQ(game::classes_text(campaign().turrettype), "None");
  // Taps each of the six bays, then the spot of the market's upper arrow; none of it may change
  // the scene or the stats.
  for (int i = 0; i < 6; ++i) tap_on(*world.nth(game::o128x64_garage, i));
  tap_at(1208, 160);
  EXPECT_EQ(world.scene().name, "rGarage");
  EXPECT_EQ(campaign().stat, stats);
  EXPECT_TRUE(texts().count("PARKING 6"));
  // No button that does nothing: no ENGAGE where the market's BEGIN stands, no page arrows.
  EXPECT_EQ(count(game::o128x64_garage), 6);
  EXPECT_EQ(count(game::oDownArrow), 0);
  EXPECT_FALSE(texts().count("ENGAGE"));
  const int clicks = plays("sndButtonPress");
  tap_at(1208, 656);
  EXPECT_EQ(plays("sndButtonPress"), clicks) << "nothing stands where the market's BEGIN does";
  tap_on(*first(game::oGarageBack));
  EXPECT_EQ(world.scene().name, "rBuy");
  // The market was left on page 3; coming back starts it at page 0 with the notice up again, hence
  // the tap on the build button before the slot.
  EXPECT_EQ(first(game::oBuyGui)->num("page"_f), 0);
  tap_on(*first(game::oBuildTankButton));
  tap_slot(0, true);  // a standard hull now fits under turret 12
  EXPECT_EQ(campaign().body, 1);
  EXPECT_EQ(game::classes_text(campaign().bodytype), "A");
  // Choosing the hull writes the hull's letters and leaves the turret's cleared, although turret
  // 12 itself is still mounted.
  EXPECT_EQ(game::classes_text(campaign().turrettype), "None");
  EXPECT_EQ(campaign().turret, 12);
}

}  // namespace

TEST_F(Market, TheNoticeTellsAPlayerWithoutATankSo) {
  const std::string line = "You have no tank: choose a body and a turret.";
  world.start();
  world.enter_scene_now("rBuy");
  // Armor decides whether the player counts as having a tank. It is changed while the notice is
  // up, and the line must follow in the next frame, both ways.
  campaign().stat[game::Stat::Armor] = 0;
  frames(1);
  EXPECT_TRUE(texts().contains(line));
  EXPECT_TRUE(texts().contains(
      "Building a new tank will replace your current tank.\nYou can still browse the "
      "shop, however if you select\na new tank body or turret, your current one will\nbe "
      "replaced."));
  campaign().stat[game::Stat::Armor] = 24;
  frames(1);
  EXPECT_FALSE(texts().contains(line));
}

namespace {

// A visit without a tank says what to do, a step at a time, and lights the step in hand.
class FirstVisit : public Market {
 protected:
  // The colour the last frame wrote `text` in; black when it did not write it.
  eng::Color colour_of(const std::string& text) const {
    // The first drawing with exactly this text decides. Black doubles as "not written", so tests
    // should compare with other colours.
    for (const eng::DrawOp& op : draw.ops)
      if (op.type == eng::DrawOp::Type::Text && op.text == text) return op.color;
    return eng::kBlack;
  }
  double begin_alpha() const {
    // Stays at -1 when no BEGIN sprite was drawn; with several, the last one drawn counts.
    double alpha = -1;
    for (const eng::DrawOp& op : draw.ops)
      if (op.type == eng::DrawOp::Type::Sprite &&
          op.sprite.sprite == world.sprite(game::sBeginButton))
        alpha = op.sprite.alpha;
    return alpha;
  }
};

// Follows the colours through one visit: yellow marks the step in hand, silver one still to come,
// and green with a tick one that is done.
TEST_F(FirstVisit, TheStepsLeadFromABodyToATurretToBeginAndTheLegendExplainsTheLetters) {
  open_market();
  frames(1);
  EXPECT_EQ(colour_of("1 Choose a body"), eng::kYellow);
  EXPECT_EQ(colour_of("2 Choose a turret"), eng::kSilver);
  EXPECT_TRUE(texts().count("A, B, C: a turret fits a body"));
  EXPECT_LT(begin_alpha(), 0.5) << "BEGIN dimmed without a tank";
  tap_slot(0, true);
  frames(1);
  EXPECT_EQ(colour_of("1 Choose a body \u2713"), eng::kGreen);
  EXPECT_EQ(colour_of("2 Choose a turret"), eng::kYellow);
  EXPECT_EQ(begin_alpha(), 1) << "a body is enough to begin";
  EXPECT_TRUE(texts().count("YOURS")) << "the body's card is marked";
  tap_slot(1, false);
  frames(1);
  EXPECT_EQ(colour_of("3 BEGIN"), eng::kYellow);
  // A tap on BEGIN without a tank still gives the notice: a dimmed BEGIN is not dead.
  campaign().stat[game::Stat::Armor] = 0;
  tap_on(*first(game::oBeginButton));
  EXPECT_EQ(count(game::oNoArmor), 1);
}

TEST_F(FirstVisit, AVisitWithATankHasNoStepsToShow) {
  world.start();
  // The tank is given before the scene is entered, so the visit begins with one and the steps have
  // no reason to appear.
  test::give_battle_tank(campaign());
  world.enter_scene_now("rBuy");
  frames(2);
  EXPECT_FALSE(texts().count("1 Choose a body"));
  EXPECT_TRUE(texts().count("Choose a part to replace it on your tank."));
  EXPECT_EQ(begin_alpha(), 1);
}

}  // namespace

namespace {

TEST_F(FirstVisit, TheGarageShowsThePlayersTankAndSaysItsBaysAreEmpty) {
  world.start();
  test::give_battle_tank(campaign());
  world.enter_scene_now("rGarage");
  frames(2);
  const auto t = texts();
  EXPECT_TRUE(t.count("YOUR TANK"));
  EXPECT_TRUE(t.count(std::string("Body: ") + game::hull_title(campaign().body) +
                      "   Turret: " + game::turret_title(campaign().turret)));
  EXPECT_TRUE(t.count("The parking bays are empty."));
  int empties = 0;
  // Counts the drawings themselves, because the same word is expected six times, once for each
  // bay.
  for (const eng::DrawOp& op : draw.ops) empties += op.text == "Empty" ? 1 : 0;
  EXPECT_EQ(empties, 6);
  EXPECT_EQ(count(game::o128x64_garage), 6) << "the bays stay as they are";
}

}  // namespace
