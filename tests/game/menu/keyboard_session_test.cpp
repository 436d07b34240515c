// A whole session with the keyboard alone, as a player without a pointer plays it: no tap and
// no pointer from the title to a won battle's market and back to the title. Each step finds
// the focus where the player would look for it.
#include <gtest/gtest.h>

#include "../game_fixture.hpp"
#include "engine/keys.hpp"
#include "game/state/kinds.hpp"

namespace {

namespace key = eng::key;
using game::GameKind;

class KeyboardSession : public test::GameFixture {
 protected:
  void press(int code) { tap_key(code); }
  void hold(int code, int n) {
    world.input().key_down(code);
    frames(n);
    world.input().key_up(code);
    frames(1);
  }
  bool frames_until_scene(const char* name, int most) {
    for (int i = 0; i < most && world.scene().name != name; ++i) frames(1);
    return world.scene().name == name;
  }
  // The kind of what has the focus (kNoKind for nothing), and which of its buttons.
  eng::KindId focused_kind() {
    const auto& f = world.focus();
    const eng::Entity* e = f ? world.get(f->owner) : nullptr;
    return e ? e->kind() : eng::kNoKind;
  }
  const eng::Entity& focused() { return *world.get(world.focus()->owner); }
  int focused_button() { return world.focus() ? world.focus()->id : -1; }

  void start_from_the_title() {
    world.start();
    frames(2);
    ASSERT_EQ(focused_kind(), game::oMenuButton);
    EXPECT_EQ(focused().role(), 0) << "START";
    press(key::Enter);
    ASSERT_TRUE(frames_until_scene("rBuy", 10));
  }
  // A first visit: the build notice's button, then the first card, then a turret card, then
  // across the turret row to BEGIN, which leaves for the battle.
  void build_a_tank_and_begin() {
    frames(2);
    ASSERT_EQ(focused_kind(), game::oBuildTankButton);
    press(key::Enter);
    ASSERT_EQ(focused_kind(), game::o128x64) << "the first card's button";
    press(key::Enter);
    EXPECT_GT(campaign().stat[game::Stat::Armor], 0) << "a body chosen";
    press(key::Down);
    press(key::Enter);
    EXPECT_NE(campaign().turret, 0) << "a turret chosen";
    for (int i = 0; i < 3; ++i) press(key::Right);
    ASSERT_EQ(focused_kind(), game::oBeginButton);
    press(key::Space);
    ASSERT_TRUE(frames_until_scene("rLvl1", 10));
  }
  void engage() {
    frames(2);
    ASSERT_EQ(focused_kind(), game::oEngageButton);
    press(key::Enter);
    EXPECT_EQ(world.count(game::oEngageButton), 0);
    EXPECT_EQ(focused_kind(), eng::kNoKind) << "nothing to focus while the battle runs";
  }
  void pause_and(int presses_down) {
    press(key::P);
    ASSERT_EQ(focused_kind(), game::oPause);
    EXPECT_EQ(focused_button(), 0) << "RESUME";
    for (int i = 0; i < presses_down; ++i) press(key::Down);
    press(key::Enter);
  }
};

TEST_F(KeyboardSession, FromTheTitleThroughABattleWonAndBackToTheTitle) {
  ASSERT_NO_FATAL_FAILURE(start_from_the_title());
  ASSERT_NO_FATAL_FAILURE(build_a_tank_and_begin());
  ASSERT_NO_FATAL_FAILURE(engage());

  // Drive and fire.
  const eng::Entity& hull = *world.first(game::oTank1);
  const eng::Vec2 from = hull.pos();
  hold(key::W, 20);
  EXPECT_NE(hull.pos(), from);
  const double shells = campaign().ammo;
  press(key::Space);
  EXPECT_EQ(campaign().ammo, shells - 1);

  // Pause and resume.
  ASSERT_NO_FATAL_FAILURE(pause_and(0));
  EXPECT_EQ(world.count(game::oPause), 0);

  // Run out of shells and answer the offer.
  campaign().ammo = 0;
  frames(90);
  press(key::Space);
  ASSERT_EQ(focused_kind(), game::oOutOfAmmo);
  EXPECT_EQ(focused_button(), 0) << "YES";
  press(key::Enter);
  EXPECT_EQ(world.count(game::oOutOfAmmo), 1) << "not in its first half second";
  frames(15);
  press(key::Enter);
  EXPECT_EQ(world.count(game::oOutOfAmmo), 0);
  EXPECT_EQ(world.scene().name, "rLvl1") << "YES goes on with the battle";

  // The fight won (the field cleared for it), the market again, where BEGIN comes first.
  for (GameKind k : {game::oEnemies, game::oWeaponStatics})
    world.for_each(k, [&](eng::Entity& e) { world.remove(e); });
  ASSERT_TRUE(frames_until_scene("rBuy", 900));
  frames(2);
  EXPECT_EQ(focused_kind(), game::oBeginButton);

  // Into the next battle, and out of it to the title from the pause screen.
  press(key::Enter);
  ASSERT_TRUE(frames_until_scene("rLvl1", 10));
  ASSERT_NO_FATAL_FAILURE(engage());
  ASSERT_NO_FATAL_FAILURE(pause_and(2));  // SAVE AND QUIT TO TITLE
  ASSERT_TRUE(frames_until_scene("rTitle", 10));
}

// Esc and Backspace go back where a screen has a way back, and on the title do nothing.
TEST_F(KeyboardSession, EscGoesBackWhereAScreenHasAWayBack) {
  world.start();
  frames(2);
  press(key::Esc);
  press(key::Backspace);
  EXPECT_EQ(world.scene().name, "rTitle");
  EXPECT_EQ(world.count(game::oOptions) + world.count(game::oBoard), 0);
  press(key::Right);  // from START to the next button in its row, CREDITS
  EXPECT_EQ(focused().role(), 1);
  ASSERT_EQ(focused_kind(), game::oMenuButton);
  press(key::Enter);
  ASSERT_TRUE(frames_until_scene("rCredits", 10));
  press(key::Esc);
  ASSERT_TRUE(frames_until_scene("rTitle", 10));
}

}  // namespace
