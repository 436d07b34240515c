// The battle's pause: P, the controller's Start (which arrives as P) and the HUD's pause key
// pause it under a screen with RESUME, OPTIONS and SAVE AND QUIT TO TITLE; losing the window's
// focus pauses it when the options say so; the campaign is written either way.
#include "game/battle/pause.hpp"

#include <algorithm>

#include "../quiet_battle.hpp"
#include "engine/dump.hpp"
#include "game/campaign_json.hpp"
#include "game/state/save_file.hpp"

using eng::Entity;
namespace key = eng::key;

namespace {

// Points in GUI units, where the tests tap. While the options cover the pause screen, a tap at
// kResume must do nothing, so the second test uses it there as a negative check.
constexpr eng::Vec2 kResume{640, 280}, kOptions{640, 360}, kSaveAndQuit{640, 440};
constexpr eng::Vec2 kOptionsBack{640, 600};

// The tests act only through input events, campaign fields and options, then step frames. They
// read the outcome back from the world dump, the save file, the drawn texts and the recorded
// audio.
class Pause : public test::QuietBattle {
 protected:
  // A battle under way: enemies on the field, the briefing's timer running, the tank driving
  // with its engine loop on.
  void battle_under_way() {
    start_battle();
    frames(40);
    // W stays held when this returns, so the tank keeps its throttle through a pause. A test that
    // calls this again in a loop has to release W first.
    world.input().key_down(key::W);
    frames(30);
    ASSERT_GT(first(game::oTank1)->speed(), 0);
    ASSERT_TRUE(audio.playing("sndWheeledVehicle") || audio.playing("sndTrackedVehicle"));
  }
  // Everything the game keeps, but the frame counter.
  nlohmann::json game_dump() {
    // The frame number differs between any two moments, so it is dropped to let dumps of a held
    // battle compare equal. The campaign is added so that a change in funds or score shows too.
    nlohmann::json doc = eng::dump_world(world);
    doc.erase("frame");
    doc["campaign"] = game::campaign_json(campaign());
    return doc;
  }
  double saved(const char* key) {
    // Reads the file, not the campaign in memory. The fallback of -1 cannot pass for a saved
    // value, as the tests write only positive ones.
    return state.storage.open(game::kSaveFile).read_real(game::kSaveSection, key, -1);
  }
  bool saved_at_all() const { return std::filesystem::exists(dir / game::kSaveFile); }
  void lose_focus() {
    world.input().focus(false);
    frames(1);
  }
  void tap(eng::Vec2 gui) {
    world.input().tap(gui);
    frames(1);
  }
  // Also while the options over it hold it still.
  bool paused() { return game::battle_paused(world); }
};

TEST_F(Pause, APauseFreezesTheBattleAndHoldsItsLoopsUntilItResumes) {
  battle_under_way();
  const int clicks = plays("sndButtonPress");
  press(key::P);
  ASSERT_TRUE(paused());
  EXPECT_EQ(plays("sndButtonPress"), clicks + 1);
  EXPECT_TRUE(audio.loops_held()) << "no engine rumble over the pause";
  const nlohmann::json before = game_dump();
  const eng::Vec2 tank = first(game::oTank1)->pos();
  const double speed = first(game::oTank1)->speed();
  frames(400);  // past the briefing's timer, the enemies' reloads and the completion check
  EXPECT_EQ(game_dump(), before) << "nothing of the battle moves or counts";
  const auto t = texts();
  EXPECT_TRUE(std::any_of(t.begin(), t.end(), [](const std::string& s) {
    return s.rfind("Score: ", 0) == 0;
  })) << "the HUD stays drawn under the screen";
  EXPECT_TRUE(texts().contains("SAVE AND QUIT TO TITLE"));

  press(key::P);
  EXPECT_FALSE(paused());
  EXPECT_FALSE(audio.loops_held());
  EXPECT_TRUE(audio.playing("sndWheeledVehicle") || audio.playing("sndTrackedVehicle"))
      << "the engine comes back where it was";
  EXPECT_EQ(plays("sndButtonPress"), clicks + 2);
  frames(10);
  // The bound leaves one frame of slack: at speed 2, ten frames cover 20 and the check asks for
  // more than 18.
  EXPECT_GT(eng::point_distance(first(game::oTank1)->pos(), tank), 9 * speed)
      << "the battle goes on";
  // Also proves that the dump does change in a running battle, without which the equality above
  // would mean little.
  EXPECT_NE(game_dump()["entities"], before["entities"]);
}

TEST_F(Pause, PausingWritesTheCampaign) {
  battle_under_way();
  campaign().funds = 4321;
  campaign().score = 250;
  press(key::P);
  EXPECT_DOUBLE_EQ(saved("warfunds"), 4321);
  EXPECT_EQ(world.scene().name, "rLvl1");
}

TEST_F(Pause, TheScreensButtonsResumeOpenTheOptionsOverItAndSaveAndQuit) {
  battle_under_way();
  press(key::P);
  int clicks = plays("sndButtonPress");
  tap({640, 520});  // the panel's hint, no button
  EXPECT_EQ(plays("sndButtonPress"), clicks);
  EXPECT_TRUE(paused());

  tap(kOptions);
  // The count is raised inside the check, so each later check expects exactly one click more than
  // the last tap that hit a button.
  EXPECT_EQ(plays("sndButtonPress"), ++clicks);
  ASSERT_NE(first(game::oOptions), nullptr);
  EXPECT_TRUE(texts().contains("pause when the window loses focus"));
  tap(kResume);  // under the options: out of reach
  EXPECT_TRUE(paused());
  EXPECT_EQ(plays("sndButtonPress"), clicks);
  tap(kOptionsBack);
  EXPECT_EQ(plays("sndButtonPress"), ++clicks);
  EXPECT_EQ(first(game::oOptions), nullptr);
  ASSERT_TRUE(paused()) << "closing the options goes back to the pause";
  EXPECT_NE(first(game::oPause), nullptr);
  const nlohmann::json still = game_dump();
  frames(60);
  EXPECT_EQ(game_dump(), still) << "the battle is still held";
  press(key::P);  // the options' P closes them; the pause takes it once they are gone
  EXPECT_FALSE(paused());

  press(key::P);
  tap(kResume);
  EXPECT_FALSE(paused());
  EXPECT_FALSE(audio.loops_held());

  press(key::P);
  // Changed after the pause has already written the campaign, so finding 999 in the file shows
  // that the button saves again.
  campaign().funds = 999;
  clicks = plays("sndButtonPress");
  tap(kSaveAndQuit);
  EXPECT_EQ(plays("sndButtonPress"), clicks + 1);
  EXPECT_DOUBLE_EQ(saved("warfunds"), 999);
  EXPECT_EQ(world.scene().name, "rTitle");
  EXPECT_FALSE(audio.loops_held());
}

TEST_F(Pause, REscAndBackspaceStillSaveAndRestartWhilePaused) {
  for (int code : {key::R, key::Esc, key::Backspace}) {
    SCOPED_TRACE(eng::key_name(code));
    battle_under_way();
    press(key::P);
    ASSERT_TRUE(paused());
    // A different number for each key, set after the pause's own save: neither that save nor the
    // one of the round before can satisfy the check.
    campaign().stars = 17 + code;
    press(code);
    EXPECT_DOUBLE_EQ(saved("stars"), 17 + code);
    EXPECT_EQ(world.scene().name, "rTitle");
    EXPECT_FALSE(audio.loops_held());
    world.input().key_up(key::W);
  }
}

TEST_F(Pause, TheHudsPauseKeyPausesAndResumes) {
  battle_under_way();
  const eng::Vec2 key_centre{eng::kGuiWidth - 40, 32};
  for (bool expect_paused : {true, false}) {
    // One touch arrives both as a finger and as a tap. Together they must toggle the pause once,
    // since toggling twice would leave it unchanged.
    world.input().finger_down(1, key_centre);
    world.input().tap(key_centre);
    frames(1);
    world.input().finger_up(1);
    frames(1);
    EXPECT_EQ(paused(), expect_paused);
  }
}

TEST_F(Pause, LosingFocusPausesWhenTheOptionIsOnAndSavesEitherWay) {
  for (bool option : {true, false}) {
    SCOPED_TRACE(option ? "pause on focus loss" : "no pause on focus loss");
    // Both rounds save the same 555, so a file left by the first would hide a missing save in the
    // second.
    std::filesystem::remove(dir / game::kSaveFile);
    state.options.pause_on_focus_loss = option;
    battle_under_way();
    campaign().funds = 555;
    lose_focus();
    EXPECT_EQ(paused(), option);
    EXPECT_EQ(audio.loops_held(), option);
    EXPECT_DOUBLE_EQ(saved("warfunds"), 555) << "the phone may end the game in the background";
    const eng::Vec2 tank = first(game::oTank1)->pos();
    frames(30);
    // With the option on, the tank must stand exactly where it was after 30 frames; with it off,
    // it must have moved.
    EXPECT_EQ(first(game::oTank1)->pos() == tank, option);
    world.input().focus(true);
    frames(5);
    EXPECT_EQ(paused(), option) << "the player resumes the battle himself";
    press(key::Esc);  // to the title
    world.input().key_up(key::W);
    frames(1);
  }
}

TEST_F(Pause, FocusLostUnderAnOfferSavesAndOutsideABattleNeitherPausesNorSaves) {
  quiet_battle();
  ASSERT_NE(run_dry(game::oOutOfAmmo), nullptr);
  campaign().funds = 321;
  lose_focus();
  EXPECT_FALSE(paused()) << "the offer holds the battle already";
  EXPECT_DOUBLE_EQ(saved("warfunds"), 321);

  press(key::N);  // saves and restarts
  frames(1);
  ASSERT_EQ(world.scene().name, "rTitle");
  // Pressing N has just saved, so the file is removed to make the last check speak only for the
  // focus losses that follow.
  std::filesystem::remove(dir / game::kSaveFile);
  // Focus is still lost from the offer above; it is given back so that the next loss is a real
  // change.
  world.input().focus(true);
  frames(1);
  lose_focus();
  world.enter_scene_now("rBuy");
  world.input().focus(true);
  frames(1);
  lose_focus();
  EXPECT_FALSE(paused());
  EXPECT_FALSE(saved_at_all()) << "the title and the market keep to their own save points";
  EXPECT_FALSE(audio.loops_held());
}

}  // namespace
