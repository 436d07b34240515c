// Input scripts: parsing, errors with their line, playback and the recorder's form.
#include "engine/script.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "test_world.hpp"

using eng::ScriptEvent;
using Verb = eng::ScriptEvent::Verb;

// `press` is the one verb here that becomes two events: Space goes down at frame 3 and up at frame
// 4, so ten event lines give eleven events.
TEST(Script, ParsesEveryVerbAndSortsByFrame) {
  const auto s = eng::parse_script(
      "# a replay\n"
      "seed 77\n"
      "\n"
      "10 down W   # drive\n"
      "3 press Space\n"
      "12 up 87\n"
      "15 tap 640 360.5\n"
      "16 tapkind oEngageButton\n"
      "17 tapkind oBuyBox 2\n"
      "18 point 1 2\n"
      "19 focus lost\n"
      "19 width 1560\n"
      "20 quit\n");
  ASSERT_EQ(s.seed, 77u);
  // `10 down W` is written first but sorts to index 2; focus and width share frame 19 and keep the
  // order they were written in. The indices below count in this sorted list.
  std::vector<std::pair<std::uint64_t, Verb>> got;
  for (const auto& e : s.events) got.emplace_back(e.frame, e.verb);
  const std::vector<std::pair<std::uint64_t, Verb>> expected{
      {3, Verb::Down},   {4, Verb::Up},       {10, Verb::Down},    {12, Verb::Up},
      {15, Verb::Tap},   {16, Verb::TapKind}, {17, Verb::TapKind}, {18, Verb::Point},
      {19, Verb::Focus}, {19, Verb::Width},   {20, Verb::Quit}};
  EXPECT_EQ(got, expected);
  EXPECT_EQ(s.events[0].code, eng::key::Space);
  EXPECT_EQ(s.events[3].code, eng::key::W);
  EXPECT_EQ(s.events[4].at, (eng::Vec2{640, 360.5}));
  EXPECT_EQ(s.events[6].kind, "oBuyBox");
  EXPECT_EQ(s.events[6].nth, 2);
  EXPECT_EQ(s.events[9].code, 1560);
}

TEST(Script, MalformedLinesNameTheirLine) {
  // Blank and comment lines count towards the line number, hence 4 for the bare `press`. A line
  // can also be wrong by its place alone: the seed after an event is refused at its own line, 2.
  const std::vector<std::pair<std::string, int>> bad{
      {"1 jump W\n", 1},
      {"0 down W\n2 down Jump\n", 2},
      {"x down W\n", 1},
      {"5\n", 1},
      {"1 tap 10\n", 1},
      {"1 tap 10 ten\n", 1},
      {"1 quit now\n", 1},
      {"1 focus\n", 1},
      {"1 focus away\n", 1},
      {"1 width\n", 1},
      {"1 width 959\n", 1},  // narrower than 4:3
      {"1 width 1681\n", 1},
      {"1 width 1560.5\n", 1},
      {"1 down W\nseed 3\n", 2},
      {"seed -4\n", 1},
      {"1 tapkind oX -1\n", 1},
      {"\n\n# fine\n3 press\n", 4},
      {"18446744073709551615 press W\n", 1},  // its release would come at frame 0
  };
  for (const auto& [text, line] : bad) {
    try {
      (void)eng::parse_script(text);
      ADD_FAILURE() << "accepted: " << text;
    } catch (const eng::ScriptError& e) {
      EXPECT_EQ(e.line, line) << text << " -> " << e.what();
    }
  }
}

TEST(Script, PlayerFeedsEachFrameAndTapkindAimsAtTheEntityOnScreen) {
  test::TestWorld t;
  std::vector<std::string> log;
  t.world.define(eng::Kind("oButton").sprite("sBox").on_tap(
      [&](eng::World& w, eng::Entity&) { log.push_back("tap@" + std::to_string(w.frame())); }));
  t.world.define(eng::Kind("oDriver").on_key_pressed(eng::key::W, [&](eng::World& w, eng::Entity&) {
    log.push_back("W@" + std::to_string(w.frame()));
  }));
  t.world.add_scene({"rView",
                     3000,
                     3000,
                     {1000, 1000, 1280, 720},
                     {},
                     {{"oButton", 50, 50}, {"oButton", 1500, 1300}, {"oDriver", 0, 0}}});
  // Indices count from 0, so 1 is the second button, at (500, 300) within the view. No sixth
  // button exists for index 5: that tap passes without an error, and the player still ends as
  // done.
  eng::ScriptPlayer player(
      eng::parse_script("2 press W\n4 tapkind oButton 1\n6 tapkind oButton 5\n"));
  player.validate(t.world);
  t.world.start("rView");
  // feed() comes before step() so that a frame's input is there when its handlers run: W scripted
  // for frame 2 is logged as W@2.
  for (int f = 0; f < 8; ++f) {
    player.feed(t.world);
    t.world.step();
  }
  EXPECT_TRUE(player.done());
  EXPECT_EQ(log, (std::vector<std::string>{"W@2", "tap@4"}));
  // validate() finds an unknown kind before anything is played; a missing index of a known kind
  // gets past it, as above.
  eng::ScriptPlayer unknown(eng::parse_script("1 tapkind oNothing\n"));
  EXPECT_THROW(unknown.validate(t.world), eng::ScriptError);
}

TEST(Script, TapkindRefusesAnEntityThatIsNotShownAndNamesIt) {
  struct Case {
    const char* script;
    const char* says;
  };
  // The view spans (1000, 1000) to (2280, 1720): the first button stands outside it, the second
  // inside it but hidden, the third inside and shown.
  const std::vector<Case> cases{
      {"3 tapkind oButton 0\n", "line 1: tapkind oButton 0: that entity is not shown"},
      {"1 press W\n3 tapkind oButton 1\n", "line 2: tapkind oButton 1: that entity is not shown"},
  };
  for (const Case& c : cases) {
    test::TestWorld t;
    int taps = 0;
    // A tap anywhere is counted wherever it lands, so a count of 0 after the error shows that the
    // refused tap reached no button at all.
    t.world.define(eng::Kind("oButton").sprite("sBox").on_tap_anywhere(
        [&](eng::World&, eng::Entity&) { ++taps; }));
    t.world.add_scene({"rView",
                       3000,
                       3000,
                       {1000, 1000, 1280, 720},
                       {},
                       {{"oButton", 50, 50}, {"oButton", 1200, 1100}, {"oButton", 1500, 1300}}});
    t.world.start("rView");
    t.world.nth(t.world.kind("oButton"), 1)->visible = false;
    eng::ScriptPlayer player(eng::parse_script(c.script));
    player.validate(t.world);
    try {
      for (int f = 0; f < 5; ++f) {
        player.feed(t.world);
        t.world.step();
      }
      ADD_FAILURE() << "played: " << c.script;
    } catch (const eng::ScriptError& e) {
      EXPECT_EQ(std::string(e.what()), c.says);
      // The refusal comes when the tap is due, after validate() has passed, since what is shown
      // can change during play.
      EXPECT_EQ(t.world.frame(), 3u);
    }
    EXPECT_EQ(taps, 0) << c.script;
    // The one shown takes its tap.
    eng::ScriptPlayer shown(eng::parse_script("3 tapkind oButton 2\n"));
    // The world still stands at frame 3, so the new player's tap is due in the first round.
    for (int f = 0; f < 2; ++f) {
      shown.feed(t.world);
      t.world.step();
    }
    EXPECT_EQ(taps, 3) << "every button hears a tap anywhere";
  }
}

TEST(Script, RecorderWritesWhatTheParserReadsBack) {
  std::ostringstream out;
  eng::ScriptRecorder rec(out, 1234);
  rec.record(0, {eng::InputEvent::Type::Down, eng::key::Left});
  rec.record(3, {eng::InputEvent::Type::Up, eng::key::Left});
  // As a double, 0.1 + 0.2 is 0.30000000000000004. Written with too few digits it would come back
  // as 0.3, a different number, and the exact comparison below would fail.
  rec.record(5, {eng::InputEvent::Type::Tap, 0, {640.25, 0.1 + 0.2}});
  // Events of one frame must come back in the order recorded: the two focus changes at frame 6
  // differ only in their code.
  rec.record(6, {eng::InputEvent::Type::Focus, 0});
  rec.record(6, {eng::InputEvent::Type::Focus, 1});
  rec.record(7, {eng::InputEvent::Type::Quit});
  rec.record(7, {eng::InputEvent::Type::Width, 960});
  const auto s = eng::parse_script(out.str());
  EXPECT_EQ(s.seed, 1234u);
  ASSERT_EQ(s.events.size(), 7u);
  EXPECT_EQ(s.events[6].verb, Verb::Width);
  EXPECT_EQ(s.events[6].code, 960);
  EXPECT_EQ(s.events[0].code, eng::key::Left);
  EXPECT_EQ(s.events[1].verb, Verb::Up);
  EXPECT_EQ(s.events[2].at, (eng::Vec2{640.25, 0.1 + 0.2}));  // exactly
  EXPECT_EQ(s.events[3].verb, Verb::Focus);
  EXPECT_EQ(s.events[3].code, 0);
  EXPECT_EQ(s.events[4].code, 1);
  EXPECT_EQ(s.events[5].frame, 7u);
}

TEST(Script, ARecordingCarriesItsSceneAndTheSaveItStartedFrom) {
  // These texts hold what the script's own syntax would otherwise consume: '#' opens a comment,
  // '%' starts an escape, and a carriage return at a line's end is dropped. The recorder has to
  // write them so that the parser gives them back, with %41 still %41 and not A. The last text has
  // an explicit length because a zero byte would end a plain literal; 19 characters take in one
  // zero after the final break.
  const std::vector<std::string> saves{
      "",  // no save yet
      "[save1]\nwarfunds = 640\nbodytype = AB\n",
      "[save1]\n; a # comment\nbodytype = \xE9t\xE9\n  turret = 3\r\n%41\tend",  // every byte kept
      std::string("[save1]\nlevel = 1\n\0\0", 19),
  };
  for (const std::string& save : saves) {
    std::ostringstream out;
    eng::ScriptRecorder rec(out, 5, {std::string("rLvl1"), save});
    rec.record(2, {eng::InputEvent::Type::Down, eng::key::W});
    const auto s = eng::parse_script(out.str());
    EXPECT_EQ(s.seed, 5u);
    EXPECT_EQ(s.scene, "rLvl1");
    ASSERT_TRUE(s.save);
    // Line by line, each line ending in a break: the same file for the game.
    const std::string expected =
        save.empty() || save.back() == '\n' ? (save.empty() ? "\n" : save) : save + "\n";
    EXPECT_EQ(*s.save, expected) << out.str();
    ASSERT_EQ(s.events.size(), 1u);
  }
  // No save line at all leaves the save unset, which differs from the empty save above: that one
  // is present and reads back as a single break.
  EXPECT_FALSE(eng::parse_script("seed 1\n0 down W\n").save);
}

TEST(Script, ASaveLineReadsWhateverBlankFollowsItsWord) {
  // Hand-edited or carried through another system: tabs, form feeds, line ends from Windows.
  const std::vector<std::pair<std::string, std::string>> lines{
      {"save\v[save1]\n", "[save1]\n"},
      {"\fsave level = 1\n", "level = 1\n"},
      {"save\r\nsave\tturret = 3\r\n", "\nturret = 3\n"},
  };
  // Only the blank after the word and the carriage return at the end are taken away. The third
  // script's first line has no text and gives just a break, and its two lines join into one save.
  for (const auto& [text, save] : lines) {
    const auto s = eng::parse_script(text);
    ASSERT_TRUE(s.save) << text;
    EXPECT_EQ(*s.save, save) << text;
  }
}

TEST(Script, ARecordingCarriesTheGamesSettingsWordForWord) {
  // The engine knows none of them: each key with its value as the game gave it, empty or with
  // blanks, comment marks and bytes of its own inside.
  const std::vector<std::pair<std::string, std::string>> options{
      {"difficulty", "recruit"}, {"hints", "1"}, {"hints_done", ""}, {"list", "a b  c # d%\xE9"}};
  std::ostringstream out;
  eng::ScriptRecorder rec(out, 5, {std::nullopt, std::nullopt, options});
  rec.record(2, {eng::InputEvent::Type::Down, eng::key::W});
  const auto s = eng::parse_script(out.str());
  ASSERT_EQ(s.options.size(), options.size()) << out.str();
  for (std::size_t i = 0; i < options.size(); ++i) {
    EXPECT_EQ(s.options[i].key, options[i].first);
    EXPECT_EQ(s.options[i].value, options[i].second) << out.str();
    EXPECT_EQ(s.options[i].line, static_cast<int>(i) + 2) << "after the seed";
  }
  EXPECT_EQ(s.events.size(), 1u);
  EXPECT_EQ(eng::parse_script("option\thints   0 \r\n").options.at(0).value, "0");
  EXPECT_TRUE(eng::parse_script("seed 1\n0 down W\n").options.empty());
}

TEST(Script, SessionLinesComeFirstAndOnce) {
  // Scene, save and option lines must stand before the first event. A second scene or a repeated
  // option key is refused, while several save lines are allowed. An escape cut short, as %4, or
  // without hex digits, as %zz, is an error too.
  for (const char* bad :
       {"0 down W\nscene rBuy\n", "scene rBuy\nscene rLvl1\n", "scene\n",
        "0 down W\nsave [save1]\n", "save level = 1%4\n", "save %zz\n", "option\n",
        "option hints 1\noption hints 0\n", "option hints %4\n", "0 down W\noption hints 1\n"}) {
    EXPECT_THROW((void)eng::parse_script(bad), eng::ScriptError) << bad;
  }
}
