// The options screen and options.ini: what a tap changes reaches the sound and the window at
// once and is kept, in its own file; a damaged file reads as the defaults.
#include "game/state/options.hpp"

#include <fstream>
#include <sstream>

#include "../../temp_path.hpp"
#include "../game_fixture.hpp"
#include "game/options/options_screen.hpp"

namespace {

using game::Options;

// Reads the raw text, so a test can check the written lines themselves and not only what
// load_options makes of them.
std::string read_file(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class OptionsTest : public test::GameFixture {
 protected:
  // The options screen over the title, opened with the title's button.
  void open_options() {
    if (world.frame() == 0) {
      world.start();
      frames(1);
    }
    tap_on(*first(game::oOptionsButton));
    ASSERT_NE(first(game::oOptions), nullptr);
  }
  std::filesystem::path file() const { return dir / game::kOptionsFile; }
  // Rows from the top: music, effects, mute, fullscreen, pause on focus loss, large text,
  // vibration, hints, difficulty.
  static double row(int n) { return 120 + 50 * n; }
  void tap_minus(int r) { tap_at(672, row(r)); }
  void tap_plus(int r) { tap_at(920, row(r)); }
  void tap_switch(int r) { tap_at(920, row(r)); }
};

TEST(OptionsFile, RoundTripsEveryOption) {
  const auto dir = test::temp_path("options_round_trip");
  std::filesystem::remove_all(dir);
  const eng::Storage storage(dir);
  EXPECT_EQ(game::load_options(storage), Options{}) << "no file: the defaults";
  EXPECT_TRUE(Options{}.pause_on_focus_loss);
  EXPECT_TRUE(Options{}.vibration);
  EXPECT_FALSE(Options{}.large_text);
  for (const Options& o :
       {Options{0, 100, true, false, false, true, false}, Options{30, 0, false, true, true},
        Options{100, 70, true, true, false, false, true}}) {
    ASSERT_TRUE(game::save_options(o, storage));
    EXPECT_EQ(game::load_options(storage), o);
  }
  std::filesystem::remove_all(dir);
}

TEST(OptionsFile, DamagedFilesAndValuesReadAsTheirDefaults) {
  const auto dir = test::temp_path("options_damaged");
  const eng::Storage storage(dir);
  struct Case {
    std::string text;
    Options expected;
  };
  const Options d;
  // A value that is out of range or unreadable falls back to its own default and is not clamped:
  // -10 gives effects 100, not 0. A readable value is rounded to a step of ten, so 55 becomes 60,
  // and options that are left out keep their defaults. The explicit length in the first case keeps
  // the NUL byte in the string.
  const std::vector<Case> cases{
      {std::string("[options]\nmusic_volume = 40\0garbage", 32), d},  // NUL bytes: not an INI file
      {"\xff\xfe\x01[[[\n=\n", d},
      {"[options]\nmusic_volume = 250\neffects_volume = -10\n", d},
      {"[options]\nmusic_volume = nan\neffects_volume = loud\nmute = 2\nfullscreen = yes\n", d},
      {"[options]\nmusic_volume = 55\npause_on_focus_loss = 0\n", {60, 100, false, false, false}},
      {"[save1]\nmusic_volume = 10\n", d},  // another section is not the options
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // Binary mode writes the bytes untranslated. The temporary stream closes at the end of this
    // statement, so the file is complete before it is loaded.
    std::ofstream(dir / game::kOptionsFile, std::ios::binary) << c.text;
    EXPECT_EQ(game::load_options(storage), c.expected) << c.text;
  }
  std::filesystem::remove_all(dir);
}

// The hints, the hints done and the difficulty: written as the other switches are, the list of
// hints done by their names, the difficulty by its name; what the file cannot mean reads as the
// default.
Options hinted(bool hints, std::initializer_list<game::Hint> done,
               game::Difficulty difficulty = game::Difficulty::Standard) {
  Options o;
  o.hints = hints;
  for (const game::Hint h : done) o.hints_done[static_cast<std::size_t>(h)] = true;
  o.difficulty = difficulty;
  return o;
}

TEST(OptionsFile, TheHintsAndTheDifficultyAreKeptByName) {
  const auto dir = test::temp_path("options_hints");
  std::filesystem::remove_all(dir);
  const eng::Storage storage(dir);
  using game::Hint;
  EXPECT_TRUE(Options{}.hints) << "a new player gets the hints";
  EXPECT_EQ(Options{}.difficulty, game::Difficulty::Standard) << "a fresh campaign: Standard";
  const Options o =
      hinted(false, {Hint::Drive, Hint::MachineGun, Hint::LeaveTank}, game::Difficulty::Recruit);
  ASSERT_TRUE(game::save_options(o, storage));
  EXPECT_EQ(game::load_options(storage), o);
  const std::string text = read_file(dir / game::kOptionsFile);
  for (const char* line :
       {"hints = 0\n", "hints_done = drive machine_gun leave_tank\n", "difficulty = recruit\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line << " in " << text;
  ASSERT_TRUE(game::save_options(Options{}, storage));
  EXPECT_EQ(game::load_options(storage), Options{}) << "none done, on, Standard";

  struct Case {
    std::string text;
    Options expected;
  };
  const std::vector<Case> cases{
      {"[options]\ndifficulty = veteran\n", Options{}},
      {"[options]\ndifficulty = Recruit\n", Options{}},
      {"[options]\nhints = yes\nhints_done = fly, cannon,truck drive\n",
       hinted(true, {Hint::Cannon, Hint::Truck, Hint::Drive})},
      {"[options]\nhints = 0\ndifficulty = recruit ; for my son\n",
       hinted(false, {}, game::Difficulty::Recruit)},
  };
  for (const Case& c : cases) {
    std::ofstream(dir / game::kOptionsFile, std::ios::binary) << c.text;
    EXPECT_EQ(game::load_options(storage), c.expected) << c.text;
  }
  std::filesystem::remove_all(dir);
}

TEST(OptionsFile, TurningTheHintsOnAgainStartsThemAfresh) {
  Options o = hinted(true, {game::Hint::Drive, game::Hint::Cannon});
  game::set_hints(o, true);
  EXPECT_TRUE(o.hints_done[0]) << "already on: nothing starts again";
  game::set_hints(o, false);
  EXPECT_FALSE(o.hints);
  EXPECT_TRUE(o.hints_done[0]) << "off keeps what was done";
  game::set_hints(o, true);
  EXPECT_EQ(o, Options{});
}

TEST(OptionsFile, ASessionsOptionsReadBackAsTheyWereWritten) {
  const Options o =
      hinted(false, {game::Hint::Turret, game::Hint::Truck}, game::Difficulty::Recruit);
  Options back;
  back.music_percent = 40;  // not one of them: left as it is
  for (const game::OptionLine& line : game::session_options(o))
    EXPECT_TRUE(game::set_session_option(back, line.key, line.value)) << line.key;
  Options expected = o;
  expected.music_percent = 40;
  EXPECT_EQ(back, expected);
  EXPECT_FALSE(game::set_session_option(back, "music_volume", "0")) << "not a session's option";
  EXPECT_FALSE(game::set_session_option(back, "difficulty_level", "recruit"));
  EXPECT_EQ(back, expected);
}

TEST(OptionsFile, TheCommandLineOverridesHoldForTheRunOnly) {
  // Both switches start opposite to what some override asks for, so the first two checks see a
  // real change. The empty override must return the saved options as they are.
  const Options saved{50, 50, false, true, true};
  EXPECT_TRUE(game::with_overrides(saved, {true, false, false}).mute);
  EXPECT_FALSE(game::with_overrides(saved, {false, true, false}).fullscreen);
  EXPECT_TRUE(game::with_overrides(Options{}, {false, false, true}).fullscreen);
  EXPECT_EQ(game::with_overrides(saved, {}), saved);
}

TEST_F(OptionsTest, TheTitlesButtonOpensTheScreenOverAFrozenTitle) {
  open_options();
  EXPECT_EQ(plays("sndButtonPress"), 1);
  // START lies under the screen: frozen, it does nothing.
  tap_at(336, 544);
  frames(1);
  EXPECT_EQ(world.scene().name, "rTitle");
  EXPECT_TRUE(texts().contains("pause when the window loses focus"));
  EXPECT_TRUE(texts().contains("100%"));
}

TEST_F(OptionsTest, EveryChangeAppliesAtOnceAndIsKeptInItsOwnFile) {
  open_options();
  const int clicks = plays("sndButtonPress");
  tap_minus(0);
  tap_minus(0);
  EXPECT_EQ(state.options.music_percent, 80);
  EXPECT_DOUBLE_EQ(audio.mix().music, 0.8);
  tap_minus(1);
  EXPECT_DOUBLE_EQ(audio.mix().effects, 0.9);
  tap_plus(1);
  tap_plus(1);  // no further than full
  EXPECT_DOUBLE_EQ(audio.mix().effects, 1.0);
  tap_at(716 + 160 * 0.3, row(0));  // on the bar, three tenths along
  EXPECT_DOUBLE_EQ(audio.mix().music, 0.3);
  tap_switch(2);
  EXPECT_TRUE(audio.mix().muted);
  tap_switch(3);
  EXPECT_TRUE(window.fullscreen());
  tap_switch(4);
  EXPECT_FALSE(state.options.pause_on_focus_loss);
  tap_switch(5);
  EXPECT_DOUBLE_EQ(window.text_scale, 1.25) << "large text at once";
  tap_switch(6);
  EXPECT_FALSE(state.options.vibration);
  EXPECT_EQ(plays("sndButtonPress"), clicks + 11) << "every tap on a control clicks";
  tap_at(1000, 660);  // the panel's empty corner
  EXPECT_EQ(plays("sndButtonPress"), clicks + 11);

  EXPECT_EQ(game::load_options(state.storage), (Options{30, 100, true, true, false, true, false}));
  const std::string text = read_file(file());
  for (const char* line : {"[options]", "music_volume = 30", "mute = 1", "pause_on_focus_loss = 0",
                           "large_text = 1", "vibration = 0"})
    EXPECT_NE(text.find(line), std::string::npos) << line << " in " << text;
  EXPECT_FALSE(std::filesystem::exists(dir / game::kSaveFile)) << "options never go in the save";
  // A fresh start reads them back.
  EXPECT_EQ(game::load_options(eng::Storage(dir)), state.options);
}

TEST_F(OptionsTest, TheHintsAndTheDifficultyHaveTheirRows) {
  state.options.hints_done[0] = state.saved_options.hints_done[0] = true;
  open_options();
  EXPECT_TRUE(texts().contains("hints in battle"));
  EXPECT_TRUE(texts().contains("STANDARD"));
  tap_switch(7);
  EXPECT_FALSE(state.options.hints);
  EXPECT_TRUE(state.options.hints_done[0]) << "off keeps what was done";
  tap_switch(7);
  EXPECT_TRUE(state.options.hints);
  EXPECT_EQ(state.options.hints_done, game::HintsDone{}) << "on again: shown again";
  tap_switch(8);
  EXPECT_EQ(state.options.difficulty, game::Difficulty::Recruit);
  EXPECT_TRUE(texts().contains("RECRUIT"));
  EXPECT_EQ(game::load_options(state.storage), state.options);
  EXPECT_NE(read_file(file()).find("difficulty = recruit"), std::string::npos);
  tap_switch(8);
  EXPECT_EQ(game::load_options(state.storage).difficulty, game::Difficulty::Standard);
}

TEST_F(OptionsTest, FullscreenShowsWhatTheWindowDoesAfterTheFullScreenKey) {
  open_options();
  // Changes the window behind the options' back, so the stored option still says windowed. A
  // switch that flipped the stored value would ask for fullscreen again, so it has to start from
  // the window's real state.
  window.set_fullscreen(true);  // F11, which the game never sees
  frames(1);
  EXPECT_TRUE(texts().contains("ON"));
  tap_switch(3);
  EXPECT_FALSE(window.fullscreen()) << "one tap leaves the fullscreen it shows";
  EXPECT_FALSE(game::load_options(state.storage).fullscreen);
}

TEST_F(OptionsTest, ARunsOverrideIsNotWrittenUnlessThePlayerChangesIt) {
  // Two copies are kept: saved_options is what belongs in the file, and options is what this run
  // uses with the command line applied.
  state.saved_options = Options{};
  state.options = game::with_overrides(state.saved_options, {true, false, false});
  open_options();
  // Changing the music forces a write while the mute override is in force. The file must gain the
  // new volume without picking up the mute.
  tap_minus(0);
  const Options kept = game::load_options(state.storage);
  EXPECT_FALSE(kept.mute) << "--mute holds for this run only";
  EXPECT_EQ(kept.music_percent, 90);
  EXPECT_TRUE(audio.mix().muted);
  tap_switch(2);  // the player unmutes, then mutes: that is the player's own choice
  tap_switch(2);
  EXPECT_TRUE(game::load_options(state.storage).mute);
}

TEST_F(OptionsTest, BackEscAndBackspaceCloseTheScreenAndTheTitleWorksAgain) {
  for (const int key : {-1, eng::key::Esc, eng::key::Backspace}) {
    open_options();
    const int clicks = plays("sndButtonPress");
    if (key < 0) {
      tap_at(640, 600);
    } else {
      world.input().key_down(key);
      frames(1);
      world.input().key_up(key);
    }
    frames(1);
    EXPECT_EQ(first(game::oOptions), nullptr) << key;
    EXPECT_EQ(plays("sndButtonPress"), clicks + 1) << key;
  }
  tap_at(336, 544);  // START
  frames(1);
  EXPECT_EQ(world.scene().name, "rBuy");
}

TEST_F(OptionsTest, ClosingWakesOnlyWhatTheScreenFroze) {
  world.start();
  frames(1);
  // Another overlay has frozen the leaderboard button already, as a pause screen would.
  eng::Entity& leaderboard = *first(game::obj_leaderboard);
  world.deactivate(leaderboard);
  game::open_options(world);
  frames(1);
  EXPECT_EQ(first(game::oMenuButton), nullptr) << "the menu is frozen under the options";
  world.input().key_down(eng::key::Esc);
  frames(1);
  EXPECT_NE(first(game::oMenuButton), nullptr);
  EXPECT_FALSE(leaderboard.active()) << "still frozen by the overlay under the options";
}

TEST_F(OptionsTest, AFileThatCannotBeWrittenKeepsTheChangeForTheRun) {
  std::ofstream(dir / "not_a_folder") << "a file where the data folder should be";
  // A path that is a plain file cannot hold other files, so every save fails, whatever rights the
  // test runs with.
  state.storage = eng::Storage(dir / "not_a_folder");
  open_options();
  testing::internal::CaptureStderr();
  tap_minus(0);
  tap_minus(0);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_DOUBLE_EQ(audio.mix().music, 0.8);
  // find and rfind give the same offset when the phrase is not repeated, so the second failed save
  // must stay quiet. The change itself still reaches the sound, from 100 down to 80 percent.
  EXPECT_EQ(said.find("could not write"), said.rfind("could not write")) << "said once: " << said;
  EXPECT_NE(said.find(game::kOptionsFile), std::string::npos) << said;
}

TEST_F(OptionsTest, TheTitleShowsTheProjectsVersion) {
  world.start();
  frames(1);
  EXPECT_TRUE(texts().contains(std::string("v") + SF_PROJECT_VERSION));
}

}  // namespace

namespace {

// The controls page, by keys alone: CONTROLS, an action, its new key; the volumes by the
// arrows.
class ControlsPage : public OptionsTest {
 protected:
  void press(int code) { tap_key(code); }
  int focused_id() { return world.focus() ? world.focus()->id : -1; }
  const game::Controls& controls() { return state.controls; }
  static constexpr auto kCannon = static_cast<std::size_t>(game::Action::Cannon);
  static constexpr auto kForward = static_cast<std::size_t>(game::Action::Forward);
};

TEST_F(ControlsPage, AVolumeMovesWithLeftAndRightAndTheFocusStaysOnIt) {
  open_options();
  ASSERT_EQ(focused_id(), 0) << "the music volume";
  press(eng::key::Left);
  press(eng::key::Left);
  EXPECT_EQ(state.options.music_percent, 100 - 2 * game::kVolumeStep);
  press(eng::key::Right);
  EXPECT_EQ(state.options.music_percent, 100 - game::kVolumeStep);
  EXPECT_EQ(focused_id(), 0);
}

TEST_F(ControlsPage, AnActionTakesTheNextKeyOrButtonAndSwapsWithTheActionThatHadIt) {
  open_options();
  // Up from the first row wraps round its column to CAMPAIGN; BACK and CONTROLS are left of it.
  press(eng::key::Up);
  EXPECT_EQ(focused_id(), 11) << "CAMPAIGN";
  press(eng::key::Left);
  EXPECT_EQ(focused_id(), 9) << "BACK";
  press(eng::key::Left);
  press(eng::key::Enter);
  ASSERT_EQ(focused_id(), 100) << "the first action, on the controls page";
  EXPECT_TRUE(texts().count("CONTROLS"));
  // Cannon is the eighth action: the first of the second column.
  press(eng::key::Right);
  ASSERT_EQ(focused_id(), 100 + static_cast<int>(kCannon));
  press(eng::key::Enter);
  EXPECT_EQ(controls().keys[kCannon], eng::key::Space) << "the Enter that chose it is not taken";
  press(eng::key::W);
  EXPECT_EQ(controls().keys[kCannon], eng::key::W);
  EXPECT_EQ(controls().keys[kForward], eng::key::Space) << "swapped, never doubled";
  // A controller button given the same way goes to the button column.
  press(eng::key::Enter);
  press(eng::key::ButtonY);
  EXPECT_EQ(controls().buttons[kCannon], eng::key::ButtonY);
  EXPECT_EQ(controls().keys[kCannon], eng::key::W);
  // Esc gives up waiting and leaves the binding; it does not close the screen.
  press(eng::key::Enter);
  press(eng::key::Esc);
  EXPECT_EQ(controls().keys[kCannon], eng::key::W);
  ASSERT_NE(first(game::oOptions), nullptr);
  EXPECT_EQ(game::read_controls(state.storage).controls, controls()) << "kept in controls.ini";
  // Reset to defaults, then back to the options page and out.
  press(eng::key::Down);  // from the second column's first row down its rows
  for (int i = 0; i < 7; ++i) press(eng::key::Down);
  while (focused_id() != 100 + game::kActionCount) press(eng::key::Tab);
  press(eng::key::Enter);
  EXPECT_EQ(controls(), game::default_controls());
  press(eng::key::Esc);
  EXPECT_FALSE(texts().count("KEY")) << "back on the options page";
  press(eng::key::Esc);
  EXPECT_EQ(first(game::oOptions), nullptr);
}

}  // namespace

namespace {

// NEW CAMPAIGN asks first, keeps the campaign it replaces beside the new one, and leaves the
// board, the options and the controls as they are.
class NewCampaign : public ControlsPage {
 protected:
  void to_campaign_page() {
    open_options();
    tap_at(870, 588);  // CAMPAIGN
    ASSERT_TRUE(texts().count("NEW CAMPAIGN"));
  }
  std::vector<std::string> kept_saves() {
    std::vector<std::string> out;
    for (const auto& f : std::filesystem::directory_iterator(dir))
      if (f.path().filename().string().starts_with("savedata.ini.old-"))
        out.push_back(read_file(f.path()));
    return out;
  }
};

TEST_F(NewCampaign, AsksThenKeepsTheOldCampaignAsideAndStartsAfresh) {
  world.start();
  frames(1);
  campaign().funds = 777;
  campaign().level = 4;
  game::save_campaign(world);
  state.options.music_percent = 30;
  ASSERT_TRUE(game::save_options(state.options, state.storage));
  to_campaign_page();
  press(eng::key::Enter);  // NEW CAMPAIGN, the page's first focus
  EXPECT_TRUE(texts().count("NO"));
  ASSERT_EQ(focused_id(), 203) << "the question starts on NO";
  press(eng::key::Enter);
  EXPECT_EQ(campaign().funds, 777) << "NO changes nothing";
  EXPECT_TRUE(kept_saves().empty());
  press(eng::key::Enter);
  press(eng::key::Left);  // YES
  press(eng::key::Enter);
  frames(2);
  EXPECT_EQ(first(game::oOptions), nullptr);
  EXPECT_EQ(world.scene().name, "rTitle");
  EXPECT_EQ(campaign().funds, game::Campaign{}.funds);
  EXPECT_EQ(campaign().level, 0);
  const auto kept = kept_saves();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_NE(kept[0].find("777"), std::string::npos) << "the campaign before, kept whole";
  EXPECT_EQ(game::load_options(state.storage).music_percent, 30) << "the options stay";
}

}  // namespace

namespace {

// In a page, the campaign goes out as one file and comes back checked whole.
TEST_F(NewCampaign, ACopySavedFromAPageLoadsBackAndADamagedOneChangesNothing) {
  window.files = true;
  world.start();
  frames(1);
  campaign().funds = 4321;
  game::save_campaign(world);
  to_campaign_page();
  tap_at(455, 368);  // SAVE A COPY
  ASSERT_EQ(window.offered.size(), 1u);
  EXPECT_EQ(window.offered[0].first, "steelfront-campaign.json");
  const std::string copy = window.offered[0].second;
  EXPECT_NE(copy.find("4321"), std::string::npos);

  // A damaged copy is refused with why, and nothing changes.
  campaign().funds = 50;
  game::save_campaign(world);
  tap_at(825, 368);  // LOAD A CAMPAIGN
  EXPECT_EQ(window.choices_asked, 1);
  std::string damaged = copy;
  damaged.replace(damaged.find("4321"), 4, "lots");
  window.chosen = damaged;
  frames(2);
  bool refused = false;
  for (const std::string& t : texts()) refused = refused || t.starts_with("Not loaded");
  EXPECT_TRUE(refused);
  EXPECT_NE(read_file(dir / game::kSaveFile).find("50"), std::string::npos);
  EXPECT_EQ(campaign().funds, 50);

  // The good copy loads: the campaign before it kept aside, the game restarted on the copy.
  window.chosen = copy;
  frames(3);
  EXPECT_EQ(first(game::oOptions), nullptr);
  EXPECT_EQ(world.scene().name, "rTitle");
  EXPECT_EQ(campaign().funds, 4321);
  ASSERT_EQ(kept_saves().size(), 1u);
  EXPECT_NE(kept_saves()[0].find("warfunds = 50"), std::string::npos);
}

TEST_F(NewCampaign, WithoutAPageThereIsNoCopyToSaveOrLoad) {
  world.start();
  frames(1);
  game::save_campaign(world);
  to_campaign_page();
  EXPECT_FALSE(texts().count("SAVE A COPY"));
  EXPECT_TRUE(texts().count("steelfront --export FILE, then --import FILE there"));
}

}  // namespace
