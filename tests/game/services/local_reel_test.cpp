// The local rewarded reel: a video loads about a second after each request, plays as the
// game's own reel over the paused game, and pays by the reward table when it has run to its
// end; closed early it pays nothing.
#include "../local_services_fixture.hpp"
#include "engine/reals.hpp"
#include "game/services/reward_reel.hpp"

using eng::Entity;
using namespace eng::literals;
namespace key = eng::key;

namespace {

class LocalReel : public test::LocalServicesFixture {
 protected:
  static constexpr eng::Vec2 kReelCross{1004, 146};
  void open_market() {
    world.start();
    world.enter_scene_now("rBuy");
    frames(1);
  }
  std::vector<std::string> log_since(std::size_t from) const {
    return {services.log_lines.begin() + static_cast<std::ptrdiff_t>(from),
            services.log_lines.end()};
  }
  // Runs the reel out: its frames, then the frame that takes its results.
  void watch_reel() {
    frames(game::kReelFrames);
    frames(1);
  }
};

TEST_F(LocalReel, TheFreeVideoShowsAfterTheLoadHidesAtItsTapAndPaysAfterTheReel) {
  open_market();
  Entity& button = *first(game::oVideo);
  EXPECT_FALSE(button.visible);
  frames(game::LocalServices::kLoadFrames - 5);
  EXPECT_FALSE(button.visible);  // still loading
  frames(6);
  EXPECT_TRUE(button.visible);
  const double funds = campaign().funds;
  const std::size_t lines = services.log_lines.size();

  tap_on(button);
  EXPECT_FALSE(button.visible);  // hidden in the frame of its own tap
  ASSERT_NE(reel(), nullptr);
  frames(1);
  EXPECT_EQ(log_since(lines),
            (std::vector<std::string>{"Rewards Video Opened", "Rewards Video Started"}));
  // The reel draws over the market, which stands still under it: the button stays hidden.
  EXPECT_NE(text("SUPPLY BRIEFING"), nullptr);
  EXPECT_NE(text("Reward in 6 s"), nullptr);
  frames(60);
  EXPECT_NE(text("Reward in 4 s"), nullptr);
  EXPECT_FALSE(button.visible);
  EXPECT_EQ(campaign().funds, funds);

  frames(game::kReelFrames - 63);
  ASSERT_NE(reel(), nullptr);
  frames(2);
  EXPECT_EQ(reel(), nullptr);
  EXPECT_EQ(campaign().funds, funds + 25);
  EXPECT_EQ(log_since(lines),
            (std::vector<std::string>{"Rewards Video Opened", "Rewards Video Started",
                                      "Rewards Video Watched", "Rewards Video Closed"}));
  // A new video loads for the next time.
  EXPECT_FALSE(button.visible);
  frames(game::LocalServices::kLoadFrames + 1);
  EXPECT_TRUE(button.visible);
}

TEST_F(LocalReel, AFuelOffersYesPaysFifteenFuelAndTheBattleGoesOn) {
  Entity& hull = quiet_battle();
  wait_for_video();
  ASSERT_NE(run_dry(game::oOutOfFuel), nullptr);
  press(key::Y);
  ASSERT_NE(reel(), nullptr);
  EXPECT_EQ(count(game::oOutOfFuel), 0);
  // The battle waits under the reel: the tank stands where it stood.
  const eng::Vec2 at = hull.pos();
  world.input().key_down(key::W);
  frames(90);
  EXPECT_EQ(hull.pos(), at);
  EXPECT_EQ(campaign().fuel, 0);
  watch_reel();
  EXPECT_EQ(reel(), nullptr);
  EXPECT_EQ(campaign().fuel, 15);
  EXPECT_EQ(ads().num("videotype"_f), 1);  // until the next caller sets it
  frames(20);                              // W still held: the tank drives again
  world.input().key_up(key::W);
  EXPECT_GT(hull.speed(), 0);
  EXPECT_NE(hull.pos(), at);
  EXPECT_EQ(world.scene().name, "rLvl1");
}

TEST_F(LocalReel, AReelClosedEarlyPaysNothingAndTheNextFreeVideoPaysFunds) {
  enum class Close { Cross, Esc, Backspace };
  for (Close close : {Close::Cross, Close::Esc, Close::Backspace}) {
    SCOPED_TRACE(static_cast<int>(close));
    quiet_battle();
    wait_for_video();
    ASSERT_NE(run_dry(game::oOutOfAmmo), nullptr);
    press(key::Y);
    ASSERT_NE(reel(), nullptr);
    frames(game::kReelFrames / 2);
    const std::size_t lines = services.log_lines.size();
    const int clicks = plays("sndButtonPress");
    switch (close) {
      case Close::Cross:
        tap_gui(kReelCross);
        break;
      case Close::Esc:
        press(key::Esc);
        break;
      case Close::Backspace:
        press(key::Backspace);
        break;
    }
    EXPECT_EQ(reel(), nullptr);
    EXPECT_EQ(plays("sndButtonPress"), clicks + 1);
    frames(1);
    EXPECT_EQ(log_since(lines), (std::vector<std::string>{"Rewards Video Closed"}));
    EXPECT_EQ(campaign().ammo, 0);
    EXPECT_EQ(ads().num("videotype"_f), 0);
    // The battle went on: the closing key was the reel's alone, no save and restart.
    EXPECT_EQ(world.scene().name, "rLvl1");

    world.enter_scene_now("rBuy");
    const double funds = campaign().funds;
    wait_for_video();
    frames(1);
    tap_on(*first(game::oVideo));
    watch_reel();
    EXPECT_EQ(campaign().funds, funds + 25);
    EXPECT_EQ(campaign().ammo, 0);
  }
}

TEST_F(LocalReel, ATapElsewhereOrTheMachineGunsKeyKeepsTheReelRunning) {
  open_market();
  wait_for_video();
  frames(1);
  tap_on(*first(game::oVideo));
  ASSERT_NE(reel(), nullptr);
  const double left = reel()->num("frames_left"_f);
  tap_gui({640, 360});
  tap_gui({70, 300});   // where the free-video button stands under the reel
  press(key::M);        // the machine gun's key is not a way out
  press(key::ButtonB);  // nor is the controller's B, which fires it
  press(key::Enter);    // nor does the focus press the cross
  ASSERT_NE(reel(), nullptr);
  EXPECT_EQ(reel()->num("frames_left"_f), left - 5);
  EXPECT_EQ(local.reels_shown(), 1);
  EXPECT_EQ(services.log_lines,
            (std::vector<std::string>{"Rewards Video Opened", "Rewards Video Started"}));
}

}  // namespace
