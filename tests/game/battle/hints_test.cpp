// The battle's hints: one at a time once the briefing has gone, in the words of what the player
// plays with as bound now; each goes when its action is done, for good, or after its time, to
// come again in a later battle; none when the options turn them off, all again when they are
// turned on again; and they change nothing in the battle.
#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "../battle_tank.hpp"
#include "../quiet_battle.hpp"
#include "engine/dump.hpp"
#include "engine/silent.hpp"
#include "game/campaign_json.hpp"

namespace {

using game::Hint;
using namespace eng::literals;
namespace key = eng::key;

constexpr int kHintFrames = 240, kGapFrames = 45;

std::string read_text(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class Hints : public test::QuietBattle {
 protected:
  // The hint shown now; -1 between two, -2 when the battle has none (left).
  int showing() {
    const eng::Entity* h = first(game::oHint);
    return h ? static_cast<int>(h->num("hint"_f)) : -2;
  }
  // Plays on until a hint shows (at most `most` frames); which one.
  int next_hint(int most = 400) {
    for (int f = 0; f < most && showing() == -1; ++f) frames(1);
    return showing();
  }
  // The words of the hint the last frame drew: the one text starting with one of theirs.
  std::string hint_text() const {
    for (const std::string& t : texts())
      for (const char* start : {"Drive", "Turn the turret", "Fire", "Against", "Short", "The top"})
        if (t.rfind(start, 0) == 0) return t;
    for (const std::string& t : texts())
      if (t.find("leaves the tank") != std::string::npos) return t;
    return {};
  }
  bool done(Hint h) const { return state.options.hints_done[static_cast<std::size_t>(h)]; }
  game::Options on_file() const { return game::load_options(state.storage); }
  // A battle begun afresh, as the market's BEGIN begins the next one.
  void next_battle() {
    world.enter_scene_now("rLvl1");
    frames(1);
  }
};

TEST_F(Hints, OneAtATimeAfterTheBriefingEachGoesOnceDoneAndNeverComesAgain) {
  eng::Entity& hull = quiet_battle();
  ASSERT_NE(first(game::oNewLevel), nullptr);
  EXPECT_EQ(showing(), -1) << "none over the briefing";
  frames(100);
  EXPECT_EQ(showing(), -1);
  EXPECT_EQ(next_hint(), static_cast<int>(Hint::Drive));
  EXPECT_EQ(first(game::oNewLevel), nullptr);
  EXPECT_NE(hint_text().find("left pad"), std::string::npos) << hint_text();

  hold(key::W, 5);
  EXPECT_GT(hull.speed(), 0) << "the battle goes on under a hint";
  EXPECT_TRUE(done(Hint::Drive));
  EXPECT_TRUE(on_file().hints_done[0]) << "kept at once in options.ini";
  EXPECT_EQ(showing(), -1) << "gone with its action";
  frames(kGapFrames - 6);
  EXPECT_EQ(showing(), -1) << "a short gap before the next";
  EXPECT_EQ(next_hint(), static_cast<int>(Hint::Turret));

  // Left alone, it goes after its time and is not done: the cannon's comes next.
  frames(kHintFrames);
  EXPECT_EQ(showing(), -1);
  EXPECT_FALSE(done(Hint::Turret));
  EXPECT_EQ(next_hint(), static_cast<int>(Hint::Cannon));
  // What the player does counts before its hint comes: the truck's is done already.
  press(key::T);
  EXPECT_TRUE(done(Hint::Truck));
  EXPECT_EQ(showing(), static_cast<int>(Hint::Cannon));

  // The next battle: the turret's comes again, the drive's and the truck's never.
  quiet_battle();
  std::vector<int> seen;
  for (int n = 0; n < 10 && showing() != -2; ++n) {
    const int h = next_hint();
    if (h < 0) break;
    seen.push_back(h);
    frames(kHintFrames);
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 5})) << "turret, cannon, machine gun, leaving";
  EXPECT_EQ(showing(), -2) << "each once a battle";
}

TEST_F(Hints, OnceAllAreDoneNoBattleHasThem) {
  quiet_battle();
  for (const int k : {key::W, key::Right, key::Space, key::M, key::T}) press(k);
  ASSERT_NE(first(game::oHint), nullptr);
  press(key::E);  // the crewman gets out
  EXPECT_EQ(first(game::oHint), nullptr);
  EXPECT_TRUE(game::all_hints_done(on_file()));
  EXPECT_NE(read_text(dir / game::kOptionsFile)
                .find("hints_done = drive turret cannon machine_gun truck leave_tank"),
            std::string::npos);
  next_battle();
  EXPECT_EQ(first(game::oHint), nullptr);
}

// The options' switch, from the title: off, none at all; on again, every hint again.
TEST_F(Hints, TurnedOffThereAreNoneAndTurnedOnAgainTheyAllComeAgain) {
  state.options.hints_done = state.saved_options.hints_done = {true, true, false, true, true, true};
  auto flip_the_switch = [&] {
    world.enter_scene_now("rTitle");
    frames(1);
    tap_on(*first(game::oOptionsButton));
    tap_at(920, 120 + 50 * 7);
    tap_key(key::Esc);
    ASSERT_EQ(first(game::oOptions), nullptr);
  };
  flip_the_switch();
  EXPECT_FALSE(on_file().hints);
  quiet_battle();
  frames(400);
  EXPECT_EQ(first(game::oHint), nullptr) << "off: none, not even the one left";
  flip_the_switch();
  EXPECT_TRUE(on_file().hints);
  EXPECT_EQ(on_file().hints_done, game::HintsDone{});
  next_battle();
  EXPECT_EQ(next_hint(), static_cast<int>(Hint::Drive));
}

TEST_F(Hints, TurnedOffInBattleTheHintGoesAtOnce) {
  quiet_battle();
  ASSERT_EQ(next_hint(), 0);
  game::change_options(world, [](game::Options& o) { game::set_hints(o, false); });
  frames(1);
  EXPECT_EQ(showing(), -2);
  EXPECT_EQ(hint_text(), "");
}

// The victory banner and the Game Over hold the middle of the screen: the hint gives way while
// they are up, and none follows.
TEST_F(Hints, AHintGivesWayToTheBanners) {
  for (const game::GameKind banner : {game::oNextLevel, game::oGameOver}) {
    quiet_battle();
    ASSERT_EQ(next_hint(), 0);
    frames(100);
    ASSERT_NE(hint_text(), "");
    eng::Entity& up = world.create(banner, 640, 296, 0.0);
    frames(1);
    EXPECT_EQ(hint_text(), "") << banner;
    frames(150);  // past the drive's time
    EXPECT_EQ(showing(), -1) << banner;
    EXPECT_EQ(hint_text(), "") << banner;
    frames(kGapFrames);
    EXPECT_EQ(showing(), -1) << banner << ": the turret's waits, short of the Game Over's restart";
    world.remove(up);
    EXPECT_EQ(next_hint(), 1) << banner << ": the turret's, once the banner is gone";
  }
}

// The words name the key or button bound now, or the on-screen key and where it is.
TEST_F(Hints, TheWordsFollowWhatThePlayerPlaysWithAndTheBindings) {
  quiet_battle();
  ASSERT_EQ(next_hint(), 0);
  struct Case {
    std::function<void()> then;
    std::string words;
  };
  const std::vector<Case> cases{
      {[&] { press(key::Shift); }, "Drive with W and S, turn with A and D"},
      {[&] {
         game::Controls c = state.controls;
         game::bind_action(c, game::Action::Forward, key::K);
         game::bind_action(c, game::Action::TurnLeft, key::Left);
         game::change_controls(world, c);
         frames(1);
       },
       "Drive with K and S, turn with \u2190 and D"},
      // The guide button, bound to nothing.
      {[&] { press(key::kFirstButton + 5); },
       "Drive with D-pad \u2191 and D-pad \u2193, turn with D-pad \u2190 and D-pad \u2192"},
      {[&] {
         world.input().finger_down(1, {640, 600});
         frames(1);
         world.input().finger_up(1);
         frames(1);
       },
       "Drive with the left pad: up and down move the tank, left and right turn it"},
  };
  for (const Case& c : cases) {
    c.then();
    std::string shown = hint_text();
    std::replace(shown.begin(), shown.end(), '\n', ' ');
    EXPECT_EQ(shown, c.words);
  }
  EXPECT_EQ(showing(), 0) << "none of that drove the tank";
}

// Where the hint stands: clear of the HUD band, of the keys in the corners and of the tank, on
// the narrowest screen and a phone's, with large text or not, wherever the tank is on the screen.
TEST_F(Hints, TheHintKeepsClearOfTheBandTheKeysAndTheTank) {
  eng::Entity& hull = quiet_battle();
  ASSERT_EQ(next_hint(), 0);
  struct Case {
    int width;
    bool large;
    eng::Vec2 tank;  // on the field
  };
  const std::vector<Case> cases{{960, false, {1000, 700}}, {1560, true, {1000, 700}},
                                {960, true, {1000, 140}},  {1560, false, {1000, 110}},
                                {960, false, {1000, 330}}, {1560, true, {1000, 2000}}};
  for (const Case& c : cases) {
    world.input().resize(c.width);
    state.options.large_text = c.large;
    hull.set_pos(c.tank.x, c.tank.y);
    frames(2);
    ASSERT_EQ(showing(), 0);
    const eng::DrawOp* box = nullptr;
    for (const eng::DrawOp& op : draw.ops)
      if (op.type == eng::DrawOp::Type::RoundRect && op.layer == eng::Layer::Gui &&
          op.color == eng::kYellow && op.alpha == 0.8)
        box = &op;
    ASSERT_NE(box, nullptr);
    const eng::Rect r = box->rect;
    const std::string at = std::to_string(c.width) + (c.large ? " large" : "") + ", tank at y " +
                           std::to_string(c.tank.y);
    EXPECT_GE(r.top, 64 * game::text_scale(state.options)) << at;
    const eng::Rect screen = world.gui_screen();
    EXPECT_TRUE(r.left >= screen.left && r.right <= screen.right) << at;
    for (int handle = 1; handle < 64; ++handle)
      EXPECT_FALSE(world.input().touch_key_area(handle).overlaps(r)) << at << ", key " << handle;
    const eng::Vec2 tank = world.scene_to_gui(hull.pos());
    const eng::Rect around{tank.x - 40, tank.y - 40, tank.x + 40, tank.y + 40};
    EXPECT_FALSE(around.overlaps(r)) << at << ": tank on the screen at " << tank.y;
  }
}

// Two launches with the same seed and the same keys, one with the hints and one without: the
// same battle, frame for frame, whatever the hints said meanwhile.
struct Launch {
  eng::RecordingDraw draw;
  eng::SilentAudio audio;
  eng::NoEffects effects;
  eng::RecordingServices services;
  eng::SpriteCatalog sprites = eng::SpriteCatalog::load(test::source_assets() / "sprites.json");
  eng::World world{eng::Platform{&draw, &draw, &audio, &effects, &sprites}};
  game::GameState state;

  Launch(const std::filesystem::path& dir, bool hints)
      : state{game::Campaign{}, eng::Storage(dir)} {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    state.services = &services;
    state.options.hints = hints;
    world.rng().reseed(11);
    game::register_game(world, test::source_assets(), state);
    world.start();
    test::give_battle_tank(state.campaign);
    world.enter_scene_now("rLvl1");
  }
  // The dump without the hints' own entity, and the entities without their serials, which it
  // moves along by one.
  nlohmann::json play() {
    for (int f = 0; f < 900; ++f) {
      if (f == 130) world.input().key_down(key::W);
      if (f == 200) world.input().key_down(key::Left);
      if (f == 260) world.input().key_up(key::Left);
      if (f % 40 == 0) world.input().key_down(f % 80 ? key::Space : key::M);
      if (f % 40 == 1) world.input().key_up(f % 80 ? key::Space : key::M);
      if (f == 500) world.input().key_down(key::D);
      if (f == 560) world.input().key_up(key::D);
      if (f == 600) world.input().key_down(key::T);
      if (f == 601) world.input().key_up(key::T);
      world.step();
    }
    nlohmann::json doc = eng::dump_world(world);
    doc["campaign"] = game::campaign_json(state.campaign);
    doc.erase("focus");
    auto& list = doc["entities"];
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const nlohmann::json& e) { return e["kind"] == "oHint"; }),
               list.end());
    for (auto& e : list) e.erase("id");
    return doc;
  }
};

TEST(HintsInBattle, ChangeNothingInIt) {
  const auto dir = test::temp_path("hints_change_nothing");
  Launch with(dir / "with", true), without(dir / "without", false);
  const nlohmann::json a = with.play(), b = without.play();
  EXPECT_GT(with.state.campaign.score, 0) << "the battle was fought";
  EXPECT_TRUE(a == b) << "the same battle with the hints and without";
  std::filesystem::remove_all(dir);
}

}  // namespace
