// The services entity: start-up, the rewarded-video cycle and its rewards, the free-video
// button, score submission from every caller, and the deployment's settings file.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "../../temp_path.hpp"
#include "../quiet_battle.hpp"

using eng::Entity;
using Type = eng::ServiceResult::Type;
using namespace eng::literals;

namespace {

// Plays the platform's side of the services: a test sends results such as VideoLoaded or
// VideoClosed, runs a frame so the world takes them, then compares the recorded calls and log
// lines, the entity's fields, the campaign and the last frame's drawing. A world must be started
// before ads() or anything built on it is used, because ads() dereferences the entity it finds.
// Recorded calls pile up across restarts until a test clears them, so counts are mostly compared
// with an earlier reading. The settings tests at the end need no world; they write altered copies
// of the shipped settings to a temporary file and load them.
class Services : public test::QuietBattle {
 protected:
  Entity& ads() { return *first(game::obj_googleservices); }
  double& videotype() { return ads().num("videotype"_f); }
  bool loaded() { return ads().num("rewarded_loaded"_f) != 0; }
  // The services answer; the next frame takes the answer.
  void send(Type t, int error_code = 0) {
    // Sending only queues the result; without the frame after it a check would still see the old
    // state.
    services.send(t, error_code);
    frames(1);
  }
  void watch_to_the_end() {
    // One frame for each result, in the order of a full viewing. The reward comes with
    // VideoWatched and the next request with VideoClosed, so the order matters.
    for (Type t : {Type::VideoOpened, Type::VideoStarted, Type::VideoWatched, Type::VideoClosed})
      send(t);
  }
  void open_market() {
    world.start();
    world.enter_scene_now("rBuy");
    frames(1);
  }
  void tap_on(const Entity& e) {
    // Taps are given in GUI coordinates while an entity's position is in the scene's, hence the
    // conversion.
    world.input().tap(world.scene_to_gui(e.pos()));
    frames(1);
  }
  // Sprites of one name the last frame drew.
  std::vector<eng::DrawOp> drawn(const char* sprite) const {
    // The operations are copied out, so the result stays usable after later frames, unlike the
    // pointer that text() returns.
    std::vector<eng::DrawOp> out;
    for (const eng::DrawOp& op : draw.ops)
      if (op.type == eng::DrawOp::Type::Sprite && op.sprite.sprite == world.sprite(sprite))
        out.push_back(op);
    return out;
  }
  const eng::DrawOp* text(const std::string& t) const {
    // The pointer leads into the last frame's operations: read it before running another frame.
    // The whole string must match, so "+2" does not find "+25".
    for (const eng::DrawOp& op : draw.ops)
      if (op.type == eng::DrawOp::Type::Text && op.text == t) return &op;
    return nullptr;
  }
  int requests() const { return services.count("load_rewarded"); }
};

TEST_F(Services, EveryStartSignsInSetsUpTheAdsAndAsksForAVideo) {
  const game::Settings& s = state.settings;
  world.start();
  EXPECT_EQ(services.count("sign_in"), 1);
  // Fatal on a mismatch, since the next lines index the calls. With one sign_in among three calls
  // and the other two checked by place, sign_in must be the first.
  ASSERT_EQ(services.calls.size(), 3u);
  EXPECT_EQ(services.calls[1].what, "start_ads");
  EXPECT_EQ(services.calls[1].text, s.app_id);
  EXPECT_EQ(services.calls[2].what, "load_rewarded");
  EXPECT_EQ(services.calls[2].text, s.rewarded_id);
  EXPECT_EQ(ads().text("app_id"_f), s.app_id);
  EXPECT_EQ(ads().text("rewarded_id"_f), s.rewarded_id);
  EXPECT_FALSE(loaded());

  // Kept across scene changes: the same entity, with what it knew.
  const eng::Handle h = ads().handle();
  // A mark on the entity: a fresh one starts at 0, so finding 2 after two scene changes shows that
  // its fields were kept.
  videotype() = 2;
  world.enter_scene_now("rBuy");
  tap_on(*first(game::oTankGarageButton));
  frames(1);
  EXPECT_EQ(world.scene().name, "rGarage");
  EXPECT_EQ(ads().handle(), h);
  EXPECT_EQ(videotype(), 2);

  // A restart makes it afresh; a signed-in player is not asked again.
  services.player_signed_in = true;
  world.restart_game();
  frames(1);
  EXPECT_EQ(count(game::obj_googleservices), 1);
  EXPECT_NE(ads().handle(), h);
  EXPECT_EQ(videotype(), 0);
  // Still the one from the first start, as the count was not cleared; start_ads and the video
  // request do repeat, which makes two of each.
  EXPECT_EQ(services.count("sign_in"), 1);
  EXPECT_EQ(services.count("start_ads"), 2);
  EXPECT_EQ(requests(), 2);
}

TEST_F(Services, AVideoWatchedToTheEndPaysWhatItsOffererPromised) {
  struct Case {
    double videotype, funds, fuel, ammo;
  };
  // The offer's type picks the reward: 0 pays 25 funds, 1 pays 15 fuel, 2 pays 10 ammo. The zeros
  // matter as much, since they check that no other supply grows.
  for (const Case& c : {Case{0, 25, 0, 0}, Case{1, 0, 15, 0}, Case{2, 0, 0, 10}}) {
    SCOPED_TRACE(c.videotype);
    open_market();
    send(Type::VideoLoaded);
    EXPECT_TRUE(loaded());
    videotype() = c.videotype;
    // A copy, not a reference, so it keeps the amounts from before the reward.
    const game::Campaign before = campaign();
    const int asked = requests();
    services.log_lines.clear();
    send(Type::VideoOpened);
    send(Type::VideoStarted);
    send(Type::VideoWatched);
    // Paid before the video closes.
    EXPECT_EQ(campaign().funds, before.funds + c.funds);
    EXPECT_EQ(campaign().fuel, before.fuel + c.fuel);
    EXPECT_EQ(campaign().ammo, before.ammo + c.ammo);
    // Set from the watched result until the close, which clears it again.
    EXPECT_EQ(ads().num("rewarded_viewed"_f), 1);
    EXPECT_EQ(requests(), asked);
    send(Type::VideoClosed);
    EXPECT_EQ(campaign().funds, before.funds + c.funds);  // once
    EXPECT_EQ(campaign().this_run.funds_earned, before.this_run.funds_earned + c.funds);
    EXPECT_EQ(ads().num("rewarded_viewed"_f), 0);
    EXPECT_EQ(videotype(), c.videotype);  // until the next caller sets it
    // The next video is asked for at the close; the count had not moved when the reward was paid.
    EXPECT_EQ(requests(), asked + 1);
    EXPECT_EQ(services.log_lines,
              (std::vector<std::string>{"Rewards Video Opened", "Rewards Video Started",
                                        "Rewards Video Watched", "Rewards Video Closed"}));
    world.restart_game();
    frames(1);
  }
}

TEST_F(Services, AVideoClosedEarlyPaysNothingAndTheNextFreeVideoPaysFunds) {
  open_market();
  send(Type::VideoLoaded);
  videotype() = 2;  // offered for shells
  const game::Campaign before = campaign();
  send(Type::VideoOpened);
  send(Type::VideoClosed);
  EXPECT_EQ(campaign().ammo, before.ammo);
  // The early close drops the unpaid offer, where a close after a full viewing leaves the type as
  // it was.
  EXPECT_EQ(videotype(), 0);
  // One request from the start and one from the early close.
  EXPECT_EQ(requests(), 2);
  send(Type::VideoLoaded);
  tap_on(*first(game::oVideo));
  watch_to_the_end();
  EXPECT_EQ(campaign().funds, before.funds + 25);
  EXPECT_EQ(campaign().ammo, before.ammo);
}

TEST_F(Services, OfflineEveryFailedLoadIsLoggedAndAskedAgainAtOnce) {
  open_market();
  // Code 0 is among them to show that it is logged and asked again like the others.
  for (int code : {2, 0, 3}) {
    const int asked = requests();
    send(Type::VideoLoadFailed, code);
    EXPECT_EQ(requests(), asked + 1);
    EXPECT_EQ(services.log_lines.back(), "Error Code: " + std::to_string(code));
    EXPECT_FALSE(first(game::oVideo)->visible);
    EXPECT_TRUE(drawn("sVideo").empty());
  }
  // Results sent together are taken together, in their order.
  services.send(Type::VideoLoadFailed, 1);
  services.send(Type::VideoLoadFailed, 4);
  // Clearing here loses nothing: the two results are still queued and are logged in the next
  // frame.
  services.log_lines.clear();
  frames(1);
  EXPECT_EQ(services.log_lines, (std::vector<std::string>{"Error Code: 1", "Error Code: 4"}));
  // One request at the start, three from the loop and two from the pair, six in all.
  EXPECT_EQ(requests(), 1 + 3 + 2);
}

TEST_F(Services, TheFreeVideoButtonShowsExactlyWhileAVideoIsLoaded) {
  open_market();
  Entity& button = *first(game::oVideo);
  EXPECT_EQ(button.pos(), (eng::Vec2{70, 300}));
  EXPECT_FALSE(button.visible);
  EXPECT_TRUE(drawn("sVideo").empty());
  const int clicks = audio.count("play", "sndButtonPress");
  tap_on(button);  // nothing loaded: only the click
  EXPECT_EQ(audio.count("play", "sndButtonPress"), clicks + 1);
  EXPECT_EQ(services.count("show_rewarded"), 0);

  send(Type::VideoLoaded);
  EXPECT_TRUE(button.visible);
  ASSERT_EQ(drawn("sVideo").size(), 1u);
  // The header's counters draw the war-funds icon too.
  const auto coins = drawn("sWarFunds");
  EXPECT_TRUE(std::any_of(coins.begin(), coins.end(), [](const eng::DrawOp& op) {
    return op.sprite.pos == eng::Vec2{70, 364};
  }));
  const eng::DrawOp* label = text("+25");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->rect.left, 70);
  EXPECT_EQ(label->rect.top, 380);
  EXPECT_EQ(label->color, eng::kGreen);

  // Set to another offer's type first, so that the 0 found after the tap must come from the
  // button.
  videotype() = 1;
  tap_on(button);
  EXPECT_EQ(audio.count("play", "sndButtonPress"), clicks + 2);
  EXPECT_EQ(services.count("show_rewarded"), 1);
  EXPECT_EQ(videotype(), 0);
  EXPECT_FALSE(loaded());
  EXPECT_FALSE(button.visible);  // hidden in the frame of its own tap
  EXPECT_TRUE(drawn("sVideo").empty());
  tap_on(button);  // a shown video is never shown twice
  EXPECT_EQ(services.count("show_rewarded"), 1);
}

TEST_F(Services, ScoresGoToTheLeaderboardOnlyFromASignedInPlayer) {
  // Every caller: the victory banner, game over, the title's leaderboard button.
  enum class Caller { Victory, GameOver, Button };
  for (Caller caller : {Caller::Victory, Caller::GameOver, Caller::Button}) {
    for (bool signed_in : {false, true}) {
      SCOPED_TRACE(testing::Message()
                   << "caller " << static_cast<int>(caller) << ", signed in " << signed_in);
      services.player_signed_in = signed_in;
      double score = 0;
      if (caller == Caller::Button) {
        world.restart_game();
        frames(1);
        // Drops the calls made by the restart, so that what is counted below comes from the tap.
        services.calls.clear();
        const int clicks = audio.count("play", "sndButtonPress");
        // Set after the restart, which would have cleared it.
        campaign().score = score = 640;
        tap_on(*first(game::obj_leaderboard));
        EXPECT_EQ(audio.count("play", "sndButtonPress"), clicks);  // never a sound
      } else {
        quiet_battle();
        services.calls.clear();
        campaign().score = 1200;
        if (caller == Caller::Victory)
          world.for_each(world.kind("oTestEnemy"), [&](Entity& e) { world.remove(e); });
        else
          world.create(game::oGameOver, 0, 0, 0.0);
        // The battle leaves rLvl1 by itself once the banner has run. The limit of 700 frames turns
        // a battle that never ends into a failure of the next check instead of a hang.
        for (int f = 0; f < 700 && world.scene().name == "rLvl1"; ++f) frames(1);
        ASSERT_EQ(world.scene().name, caller == Caller::Victory ? "rBuy" : "rTitle");
        // The victory adds its bonus first; game over restarts, which clears the score after.
        score = caller == Caller::Victory ? campaign().score : 1200;
        if (caller == Caller::Victory) {
          EXPECT_GT(score, 1200);
        }
      }
      const auto submitted = services.of("submit_score");
      // Signed out, the scene still moves on as checked above, but neither a score nor the
      // leaderboards screen is asked for.
      if (!signed_in) {
        EXPECT_TRUE(submitted.empty());
        EXPECT_EQ(services.count("show_leaderboards"), 0);
        continue;
      }
      ASSERT_EQ(submitted.size(), 1u);
      EXPECT_EQ(submitted[0].text, state.settings.leaderboard_id);
      EXPECT_EQ(submitted[0].value, score);
      // The leaderboards open after the score is in.
      std::vector<std::string> order;
      // Other recorded calls, such as those of a restart, are left out so that just the order of
      // these two is compared.
      for (const auto& c : services.calls)
        if (c.what == "submit_score" || c.what == "show_leaderboards") order.push_back(c.what);
      EXPECT_EQ(order, (std::vector<std::string>{"submit_score", "show_leaderboards"}));
    }
  }
}

// The game's own settings file, as a deployment would start from it.
std::string shipped_settings() {
  // A file that cannot be opened gives an empty string here, not an error.
  std::ifstream in(test::source_assets() / game::kSettingsFile);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(SettingsFile, EveryKeyMayBeEmptyButNoneMissing) {
  const auto file = test::temp_path("settings_test.ini");
  std::string text = shipped_settings();
  const std::size_t rate = text.find("rate_us =");
  // Replaces the line up to its newline. The new value holds "=" twice more, so this checks that a
  // line is split at its first "=" and the rest kept whole.
  text.replace(rate, text.find('\n', rate) - rate, "rate_us = https://store.example/app?id=a=b");
  const std::size_t home = text.find("homepage =");
  // The key stays with nothing after it, which must load as an empty string and not count as
  // missing.
  text.replace(home, text.find('\n', home) - home, "homepage =");
  std::ofstream(file) << text;
  const game::Settings s = game::load_settings(file);
  EXPECT_EQ(s.rate_us, "https://store.example/app?id=a=b");
  EXPECT_EQ(s.homepage, "");
  EXPECT_FALSE(s.design.empty());
  EXPECT_TRUE(s.local_services);
  // An empty, cut or binary file stops the start, naming the file and the first key it lacks.
  const std::string shipped = shipped_settings();
  // The second text ends 11 characters after the "[credits]" heading, so the sections before it
  // are complete and the first lack is in credits. The third is given its length, 26, because a
  // plain literal would end at its first zero byte.
  const std::pair<std::string, std::string> damaged[] = {
      {"", "services.app_id"},
      {shipped.substr(0, shipped.find("[credits]") + 20), "credits.artwork"},
      {std::string("\x89PNG\0\0\x1a\n[links]\0store_page", 26), "services.app_id"},
  };
  for (const auto& [bytes, key] : damaged) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    try {
      (void)game::load_settings(file);
      // Reached if loading did not throw; the failure is recorded and the remaining cases still
      // run.
      ADD_FAILURE() << "accepted a file without " << key;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), "settings: " + file.string() + " has no " + key);
    }
  }
  std::filesystem::remove(file);
  // A file that is not there stops the start too, with the same exception type.
  EXPECT_THROW((void)game::load_settings(file), std::runtime_error);
}

TEST(SettingsFile, TheLocalServicesSwitchReadsOnAndOffAndKeepsItsDefaultOtherwise) {
  const auto file = test::temp_path("settings_switch_test.ini");
  // The last value is neither on nor off and must leave the default, which is on.
  const std::pair<const char*, bool> cases[] = {{"on", true},     {"off", false}, {"true", true},
                                                {"false", false}, {"yes", true},  {"no", false},
                                                {"1", true},      {"0", false},   {"maybe", true}};
  std::string text = shipped_settings();
  const std::size_t at = text.find("local_services = on");
  // Without this, a changed settings file would make the cuts below fall in the wrong places:
  // adding 19 to npos wraps round to 18.
  ASSERT_NE(at, std::string::npos);
  for (const auto& [value, on] : cases) {
    // The text searched for is 19 characters long, so the file is its part before the switch, the
    // switch with the new value, and everything from the end of that line on.
    std::ofstream(file) << text.substr(0, at) << "local_services = " << value
                        << text.substr(at + 19);
    EXPECT_EQ(game::load_settings(file).local_services, on) << value;
  }
  std::filesystem::remove(file);
  // The game's own file has them on.
  EXPECT_TRUE(game::load_settings(test::source_assets() / game::kSettingsFile).local_services);
}

}  // namespace
