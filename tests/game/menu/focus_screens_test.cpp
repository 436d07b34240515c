// Every screen takes the keyboard and the controller: its focus starts on the obvious button,
// goes round all of its buttons and nothing else (nothing hidden, inactive or frozen under
// another screen, nothing off the screen), and the arrows never lead off them.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

#include "../battle_tank.hpp"
#include "../game_fixture.hpp"
#include "engine/keys.hpp"
#include "game/state/kinds.hpp"

namespace {

namespace key = eng::key;
using game::GameKind;

// Identifies one focus stop. The slot tells apart two entities of the same kind, and the id tells
// apart several buttons owned by one entity, as on the options screen. The defaulted ordering lets
// stops be kept in a std::set and compared.
struct Button {
  eng::KindId kind;
  std::uint32_t owner;  // its entity's slot
  int id;
  friend auto operator<=>(const Button&, const Button&) = default;
};

class FocusScreens : public test::GameFixture {
 protected:
  // With no focus this records a failure and returns a stop with kNoKind and id -1, so a caller
  // can still compare the result.
  Button now() {
    const auto& f = world.focus();
    EXPECT_TRUE(f.has_value());
    if (!f) return {eng::kNoKind, 0, -1};
    const eng::Entity* e = world.get(f->owner);
    EXPECT_NE(e, nullptr);
    return {e ? e->kind() : eng::kNoKind, f->owner.slot, f->id};
  }
  // Goes round the screen's buttons with Tab, checking each, back to where it started.
  std::set<Button> round_trip() {
    std::set<Button> seen;
    const Button start = now();
    // The bound ends the walk if Tab never comes back to the start, and the check after the loop
    // then reports it. Up to 60 distinct stops fit; the fullest page counted here has 16.
    for (int i = 0; i < 60; ++i) {
      const auto& f = world.focus();
      const eng::Entity* e = world.get(f->owner);
      EXPECT_TRUE(e->active() && e->visible) << world.kind_name(e->kind());
      const eng::Rect screen = world.gui_screen();
      EXPECT_TRUE(f->gui.overlaps(screen)) << world.kind_name(e->kind());
      // Recorded before Tab is pressed, so the starting button is in the set even when it is the
      // only one.
      seen.insert(now());
      tap_key(key::Tab);
      if (now() == start) break;
    }
    EXPECT_EQ(now(), start) << "Tab comes round again";
    // From every button, each arrow leads to another of them.
    for (const Button& b : std::set<Button>(seen)) {
      // Each arrow is tried from b itself: the previous arrow may have moved the focus, so Tab
      // first brings it back. An arrow that leaves the focus on b passes too, since b is in the
      // set.
      for (int arrow : {key::Up, key::Down, key::Left, key::Right}) {
        while (now() != b) tap_key(key::Tab);
        tap_key(arrow);
        EXPECT_TRUE(seen.count(now())) << world.kind_name(b.kind) << " arrow " << arrow;
      }
      while (now() != start) tap_key(key::Tab);
    }
    // The focus is back on the starting button here, so a caller may press Enter next and act on
    // that button.
    return seen;
  }
  // Buttons of one kind collapse into one entry, so this shows which kinds take the focus but not
  // how many buttons there are.
  std::set<eng::KindId> kinds(const std::set<Button>& buttons) {
    std::set<eng::KindId> out;
    for (const Button& b : buttons) out.insert(b.kind);
    return out;
  }
  void market(bool with_tank) {
    world.start();
    // The tank must be in the campaign before the market is entered, because the market's first
    // focus depends on it: BEGIN with a tank, the build notice without one.
    if (with_tank) test::give_battle_tank(campaign());
    world.enter_scene_now("rBuy");
    frames(2);
  }
};

TEST_F(FocusScreens, TheTitleStartsOnStartAndReachesEveryButton) {
  world.start();
  frames(2);
  ASSERT_EQ(now().kind, game::oMenuButton);
  EXPECT_EQ(world.get(world.focus()->owner)->role(), 0) << "START";
  const auto all = kinds(round_trip());
  EXPECT_EQ(
      all, (std::set<eng::KindId>{game::oMenuButton, game::oOptionsButton, game::obj_leaderboard}));
}

TEST_F(FocusScreens, TheMarketsScreensEachKeepTheFocusToTheirOwnButtons) {
  market(false);
  EXPECT_EQ(now().kind, game::oBuildTankButton) << "a first visit: the notice's button";
  EXPECT_EQ(kinds(round_trip()),
            (std::set<eng::KindId>{game::oBuildTankButton, game::oDownArrow, game::oBeginButton,
                                   game::oTankGarageButton, game::oStoreButton, game::oWheelIcon}));
  tap_key(key::Enter);
  EXPECT_EQ(now().kind, game::o128x64) << "then the first card's";
  const auto catalogue = kinds(round_trip());
  // Only membership is checked, as the catalogue's own card buttons are in the set as well.
  EXPECT_TRUE(catalogue.count(game::oDownArrow) && catalogue.count(game::oBeginButton));
  EXPECT_FALSE(catalogue.count(game::oBuildTankButton)) << "hidden once the catalogue shows";

  tap_on(*first(game::oStoreButton));
  const auto shop = kinds(round_trip());
  EXPECT_EQ(shop, (std::set<eng::KindId>{game::oBuySupplies, game::oStoreBack}))
      << "nothing of the frozen market";
  tap_key(key::Esc);
  EXPECT_EQ(world.count(game::obj_supply_store), 0) << "Esc goes back";
  EXPECT_EQ(now().kind, game::oBuildTankButton) << "the market as the shop found it: the notice";

  tap_on(*first(game::oWheelIcon));
  EXPECT_EQ(now().kind, game::oWheelSpin) << "SPIN first";
  EXPECT_EQ(kinds(round_trip()),
            (std::set<eng::KindId>{game::oWheelSpin, game::oWheelBuySpins, game::oWheelBack}));
  tap_key(key::ButtonB);
  EXPECT_EQ(world.count(game::oWheel), 0) << "B goes back";
}

TEST_F(FocusScreens, AMarketWithATankStartsOnBeginAndTheGarageOnItsWayBack) {
  market(true);
  EXPECT_EQ(now().kind, game::oBeginButton);
  tap_on(*first(game::oTankGarageButton));
  frames(2);
  ASSERT_EQ(world.scene().name, "rGarage");
  EXPECT_EQ(now().kind, game::oGarageBack);
  // The result is dropped: the checks made along the way are what matters here.
  round_trip();
  tap_key(key::Backspace);
  frames(2);
  EXPECT_EQ(world.scene().name, "rBuy");
}

TEST_F(FocusScreens, TheOptionsAndTheirControlsPageKeepTheFocusToThemselves) {
  world.start();
  frames(1);
  tap_on(*first(game::oOptionsButton));
  EXPECT_EQ(kinds(round_trip()), (std::set<eng::KindId>{game::oOptions}));
  // One entity owns all of these buttons, so the kinds alone cannot show a missing one. The count
  // of distinct ids does: 9 + 3 = 12.
  EXPECT_EQ(round_trip().size(), 12u) << "nine lines, CONTROLS, BACK and CAMPAIGN";
  while (now().id != 10) tap_key(key::Tab);
  tap_key(key::Enter);
  EXPECT_EQ(round_trip().size(), 16u) << "fourteen actions, the reset and BACK";
  // The first B leaves only the controls page; the second closes the options screen.
  tap_key(key::ButtonB);
  EXPECT_EQ(now().id, 10) << "back on the options page, on CONTROLS";
  tap_key(key::ButtonB);
  EXPECT_EQ(world.count(game::oOptions), 0);
  EXPECT_EQ(now().kind, game::oMenuButton) << "back where the focus was when they opened";
}

}  // namespace
