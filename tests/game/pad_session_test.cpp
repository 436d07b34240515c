// A whole session played on a controller alone, through the real game on SDL's offscreen
// driver: SDL's own virtual controller, its buttons and its stick and nothing else (no tap, no
// pointer, no key), from the title through the market and a battle back to the title.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../engine/sdl/virtual_pad.hpp"
#include "game/battle/pause.hpp"
#include "game/state/kinds.hpp"
#include "game/state/save_file.hpp"
#include "screen_fixture.hpp"

namespace {

using Button = SDL_GameControllerButton;

class PadSession : public ::testing::Test {
 protected:
  void SetUp() override {
    pad.plug_in();
    screen.frames(2);
  }

  eng::World& world() { return *screen.world; }
  game::Campaign& campaign() { return screen.state->campaign; }
  const std::string& scene() { return world().scene().name; }
  // The kind of the entity whose button has the focus ("" for none), and which button it is.
  std::string focus_kind() {
    const auto& f = world().focus();
    const eng::Entity* owner = f ? world().get(f->owner) : nullptr;
    return owner ? world().kind_name(owner->kind()) : "";
  }
  int focus_button() { return world().focus() ? world().focus()->id : -1; }

  // A button pressed and let go, a frame each.
  void press(Button b) {
    pad.hold(b);
    screen.frames(1);
    pad.release(b);
    screen.frames(1);
  }
  // Frames until `done`, at most `most`; whether it came to pass.
  bool frames_until(const std::function<bool()>& done, int most) {
    for (int i = 0; i < most && !done(); ++i) screen.frames(1);
    return done();
  }
  // The d-pad pressed `way` until the focus is on a button of `kind`, at most `most` times.
  void steer_focus(Button way, const std::string& kind, int most) {
    for (int i = 0; i < most && focus_kind() != kind; ++i) press(way);
    ASSERT_EQ(focus_kind(), kind);
  }
  eng::Entity& hull() {
    eng::Entity* h = world().first(game::oTank1);
    EXPECT_NE(h, nullptr);
    return *h;
  }

  // ---- The player's path ----

  void start_from_the_title() {
    ASSERT_EQ(scene(), "rTitle");
    ASSERT_EQ(focus_kind(), "oMenuButton") << "START has the focus";
    press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(frames_until([&] { return scene() == "rBuy"; }, 5));
  }

  void build_a_tank_in_the_market() {
    ASSERT_EQ(focus_kind(), "oBuildTankButton") << "the build notice's button first";
    press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(focus_kind(), "o128x64") << "then the first hull's SELECT";
    press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(campaign().body, 1);
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    ASSERT_EQ(focus_kind(), "o128x64") << "the first turret's SELECT, below it";
    press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(campaign().turret, 1);
    EXPECT_GT(campaign().stat[game::Stat::Armor], 0) << "a tank, whole";
  }

  void begin_the_battle() {
    // Along the turrets' row to BEGIN at its end.
    steer_focus(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "oBeginButton", 4);
    press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(frames_until([&] { return scene() == "rLvl1"; }, 5));
  }

  void engage() {
    ASSERT_TRUE(frames_until([&] { return focus_kind() == "oEngageButton"; }, 30));
    press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(world().exists(game::oNewLevel)) << "the briefing is over";
    EXPECT_EQ(focus_kind(), "") << "the battle itself has no buttons";
  }

  void drive_a_little() {
    const eng::Vec2 from = hull().pos();
    pad.stick(0, -32000);  // the stick forward
    screen.frames(30);
    pad.stick(0, 0);
    screen.frames(1);
    EXPECT_GT(eng::point_distance(hull().pos(), from), 10) << "the tank drove";
  }

  void fire() {
    const double shells = campaign().ammo;
    pad.hold(SDL_CONTROLLER_BUTTON_A);
    // The gun may be reloading from the shot ENGAGE fired.
    EXPECT_TRUE(frames_until([&] { return campaign().ammo < shells; }, 90)) << "a shot fired";
    pad.release(SDL_CONTROLLER_BUTTON_A);
    screen.frames(1);
  }

  void pause_and_resume() {
    press(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(game::battle_paused(world()));
    EXPECT_EQ(focus_kind(), "oPause");
    EXPECT_EQ(focus_button(), 0) << "RESUME first";
    press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(game::battle_paused(world()));
  }

  void say_yes_to_the_offer() {
    campaign().ammo = 0;
    press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(world().exists(game::oOutOfAmmo)) << "out of shells, the offer opens";
    EXPECT_EQ(focus_kind(), "oOutOfAmmo");
    EXPECT_EQ(focus_button(), 0) << "YES first";
    screen.frames(15);  // the offer takes no answer in its first half second
    press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(world().exists(game::oOutOfAmmo)) << "YES answered it";
    EXPECT_EQ(scene(), "rLvl1") << "the battle goes on";
  }

  void quit_to_the_title() {
    press(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(game::battle_paused(world()));
    for (int i = 0; i < 4 && focus_button() != 2; ++i) press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    ASSERT_EQ(focus_kind(), "oPause");
    ASSERT_EQ(focus_button(), 2) << "SAVE AND QUIT TO TITLE";
    press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(frames_until([&] { return scene() == "rTitle"; }, 5));
    EXPECT_DOUBLE_EQ(saved("body"), 1) << "the tank was saved";
    EXPECT_DOUBLE_EQ(saved("ammo"), 0) << "and the shells it ran out of";
  }

  double saved(const char* key) {
    return screen.state->storage.open(game::kSaveFile).read_real(game::kSaveSection, key, -1);
  }

  test::Screen screen{"pad_session", 1280, 720};
  test::VirtualPad pad;  // after the screen: unplugged while SDL still runs
};

TEST_F(PadSession, FromTheTitleToABattleAndBackOnTheControllerAlone) {
  start_from_the_title();
  build_a_tank_in_the_market();
  begin_the_battle();
  engage();
  drive_a_little();
  fire();
  pause_and_resume();
  say_yes_to_the_offer();
  quit_to_the_title();
}

}  // namespace
