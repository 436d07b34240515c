// A bounded random-input soak: random keys, fingers on the on-screen keys, taps, focus lost and
// regained, and restarts, from every scene, with a strong and a weak tank. The number of live
// entities stays bounded, and the recording of every session replays to the same dump and the
// same save file. In sanitizer builds any report stops the test, so a pass there also means
// that none was made.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../temp_path.hpp"
#include "engine/dump.hpp"
#include "engine/random.hpp"
#include "engine/recording.hpp"
#include "engine/recording_services.hpp"
#include "engine/script.hpp"
#include "engine/silent.hpp"
#include "engine/world.hpp"
#include "game/campaign_json.hpp"
#include "game/game.hpp"

namespace fs = std::filesystem;
namespace key = eng::key;

namespace {

fs::path source_assets() { return SF_SOURCE_ASSETS; }

// Frames each case plays in all (and as many again in replays): 36,000 over the twelve cases,
// a few seconds optimised and about half a minute under the sanitizers.
constexpr std::uint64_t kCaseFrames = 3000;
// Far above what a screen or a battle holds (the battlefield starts with about 4,500), far
// below what a leak of shots, debris or pickups collects over a few thousand frames.
constexpr std::size_t kMostEntities = 8000;

struct Tank {
  const char* name;
  game::Campaign campaign;
  double fuel;  // the save keeps fuel only when the file holds it: the game never writes it
};

// Premium parts, armor and supplies to spare, and money for the market and the wheel.
Tank strong_tank() {
  game::Campaign c;
  c.funds = 1e6, c.stars = 100, c.spins = 30, c.trucks = 20;
  c.ammo = 5000, c.mgrnds = 5000;
  c.body = 14, c.bodytype = game::kClassABC, c.turret = 14, c.turrettype = game::kClassC;
  c.stat = {5000, 4, 2, 3, 80, 30, 1};
  return {"Strong", c, 5000};
}

// A standard tank that is lost at the first hit and runs dry at once, without money.
Tank weak_tank() {
  game::Campaign c;
  c.funds = 0, c.stars = 0, c.spins = 0, c.trucks = 0;
  c.ammo = 1, c.mgrnds = 3;
  c.body = 1, c.bodytype = game::kClassA, c.turret = 3, c.turrettype = game::kClassABC;
  c.stat = {1, 4, 3, 3, 1, 30, 1};
  return {"Weak", c, 2};
}

// A hand-edited save whose counters run far past anything play collects.
Tank hostile_tank() {
  game::Campaign c = strong_tank().campaign;
  c.funds = 1e300, c.stars = 1e300, c.spins = 908397, c.trucks = 908397;
  c.ammo = 1e300, c.mgrnds = 1e300;
  return {"Hostile", c, 1e300};
}

std::string read_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
}

// One launch of the game as the command line makes it: headless back-ends, a seed, the save
// folder it is given and, when asked, the scene it starts in.
struct Session {
  eng::RecordingDraw draw;
  eng::SilentAudio audio;
  eng::NoEffects effects;
  eng::RecordingServices services;
  eng::SpriteCatalog sprites;
  eng::World world;
  game::GameState state;

  Session(const fs::path& data_dir, std::uint64_t seed)
      : sprites(eng::SpriteCatalog::load(source_assets() / "sprites.json")),
        world(eng::Platform{&draw, &draw, &audio, &effects, &sprites}),
        state{game::Campaign{}, eng::Storage(data_dir)} {
    state.services = &services;
    world.rng().reseed(seed);
    game::register_game(world, source_assets(), state);
  }
  void start(const std::string& scene) {
    world.start();
    if (scene != "rTitle") world.enter_scene_now(scene);
  }
  [[nodiscard]] nlohmann::json dump() {
    nlohmann::json doc = eng::dump_world(world);
    doc["campaign"] = game::campaign_json(state.campaign);
    return doc;
  }
};

// Where two dumps first differ, for a readable failure.
std::string first_difference(const nlohmann::json& a, const nlohmann::json& b) {
  for (const char* k : {"scene", "frame", "seed", "campaign"})
    if (a[k] != b[k]) return std::string(k) + ": " + a[k].dump() + " vs " + b[k].dump();
  const auto& ea = a["entities"];
  const auto& eb = b["entities"];
  for (std::size_t i = 0; i < std::min(ea.size(), eb.size()); ++i)
    if (ea[i] != eb[i])
      return "entity " + std::to_string(i) + ": " + ea[i].dump() + " vs " + eb[i].dump();
  return "entity count: " + std::to_string(ea.size()) + " vs " + std::to_string(eb.size());
}

// The random player, with a generator of its own so that the game's stays the game's.
class Monkey {
 public:
  explicit Monkey(std::uint64_t seed) : rng_(seed) {}
  // A new launch holds no keys.
  void relaunch() {
    held_.clear();
    restart_key_.reset();
    focused_ = true;
  }

  // This frame's input, fed before the frame runs.
  void act(eng::World& w) {
    eng::Input& in = w.input();
    if (restart_key_) {
      in.key_up(*restart_key_);
      restart_key_.reset();
    }
    const double roll = rng_.unit();
    if (roll < 0.12) {
      toggle(in, kPlayKeys[rng_.irandom(static_cast<long long>(std::size(kPlayKeys)) - 1)]);
    } else if (roll < 0.17) {
      in.tap(rng_.irandom(1) ? on_some_entity(w) : anywhere());
    } else if (roll < 0.21) {
      finger(in);
    } else if (roll < 0.23) {
      in.point(anywhere());
    } else if (roll < 0.232) {
      // Sent to the background and back, as a phone does: the battle pauses and saves.
      focused_ = !focused_;
      in.focus(focused_);
    } else if (roll < 0.232 + 1.0 / 700) {
      // Save and restart in battle (R on the title restarts without saving).
      restart_key_ = rng_.choose({key::R, key::Esc, key::Backspace});
      in.key_down(*restart_key_);
    }
  }

 private:
  // The battle's keys, the crewman's grenade, the pause, and the offers' answers.
  static constexpr int kPlayKeys[] = {key::W, key::S,    key::A,     key::D,     key::Q, key::T,
                                      key::E, key::Left, key::Right, key::Space, key::M, key::O,
                                      key::G, key::P,    key::Y,     key::N};

  void toggle(eng::Input& in, int code) {
    if (held_[code])
      in.key_up(code);
    else
      in.key_down(code);
    held_[code] = !held_[code];
  }
  eng::Vec2 anywhere() { return {rng_.random_range(0, 1280), rng_.random_range(0, 720)}; }
  // The on-screen pads fill the lower corners.
  eng::Vec2 on_a_pad() {
    const double x = rng_.random_range(0, 288);
    return {rng_.irandom(1) ? x : 1280 - x, rng_.random_range(720 - 288, 720)};
  }
  void finger(eng::Input& in) {
    const long long id = rng_.irandom_range(1, 3);
    switch (rng_.irandom(2)) {
      case 0:
        in.finger_down(id, on_a_pad());
        break;
      case 1:
        in.finger_move(id, on_a_pad());
        break;
      default:
        in.finger_up(id);
        break;
    }
  }
  // The centre of a visible entity of a kind picked first, so that the few buttons of a screen
  // are not lost among its thousands of trees.
  eng::Vec2 on_some_entity(eng::World& w) {
    std::map<eng::KindId, std::vector<eng::Entity*>> by_kind;
    w.for_each_entity([&](eng::Entity& e) {
      if (e.active() && e.visible) by_kind[e.kind()].push_back(&e);
    });
    if (by_kind.empty()) return anywhere();
    auto kind = by_kind.begin();
    std::advance(kind, rng_.irandom(static_cast<long long>(by_kind.size()) - 1));
    const auto& list = kind->second;
    const eng::Entity& e =
        *list[static_cast<std::size_t>(rng_.irandom(static_cast<long long>(list.size()) - 1))];
    const eng::Rect& b = e.box();
    const eng::Vec2 c =
        b.empty() ? e.pos() : eng::Vec2{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    return w.scene_to_gui(c);
  }

  eng::Rng rng_;
  std::map<int, bool> held_;
  std::optional<int> restart_key_;
  bool focused_ = true;
};

struct SoakCase {
  const char* scene;
  Tank (*tank)();
  std::uint64_t seed;  // the random player's
};

void PrintTo(const SoakCase& c, std::ostream* os) {
  *os << c.scene << " with the " << c.tank().name << " tank";
}

class Soak : public ::testing::TestWithParam<SoakCase> {
 protected:
  fs::path dir = test::test_temp_path("soak");
  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir / "play");
  }
  void TearDown() override { fs::remove_all(dir); }
};

TEST_P(Soak, RandomPlayStaysBoundedAndReplaysToTheSameDump) {
  const SoakCase& param = GetParam();
  const Tank tank = param.tank();
  {
    const eng::Storage storage(dir / "play");
    ASSERT_TRUE(game::campaign_save(tank.campaign, storage));
    eng::IniFile ini = storage.open(game::kSaveFile);
    ini.write_real(game::kSaveSection, "fuel", tank.fuel);
    ASSERT_TRUE(ini.close());
  }
  const fs::path save = dir / "play" / game::kSaveFile;
  Monkey monkey(param.seed);
  std::uint64_t played = 0;
  for (std::uint64_t launch = 1; played < kCaseFrames; ++launch) {
    SCOPED_TRACE("launch " + std::to_string(launch));
    // A launch ends when the game does (the title's EXIT) or when the case's frames are spent.
    const std::string save_before = read_file(save);
    std::ostringstream recording;
    Session game(dir / "play", 1000 + launch);
    eng::ScriptRecorder recorder(recording, 1000 + launch);
    game.world.input().set_listener(
        [&](const eng::InputEvent& e) { recorder.record(game.world.frame(), e); });
    monkey.relaunch();
    game.start(param.scene);
    std::uint64_t frames = 0;
    std::size_t most = 0;
    std::map<std::string, int> frames_in;
    while (played < kCaseFrames && !game.world.ended()) {
      monkey.act(game.world);
      game.world.step();
      ++frames, ++played;
      most = std::max(most, game.world.live_count());
      ++frames_in[game.world.scene().name];
      ASSERT_LE(game.world.live_count(), kMostEntities)
          << "in " << game.world.scene().name << " at frame " << game.world.frame();
    }
    const nlohmann::json played_dump = game.dump();
    const std::string save_after = read_file(save);

    // The replay: the recording from the save the launch found, in a folder of its own.
    const fs::path again = dir / ("replay" + std::to_string(launch));
    fs::create_directories(again);
    write_file(again / game::kSaveFile, save_before);
    eng::Script script = eng::parse_script(recording.str());
    ASSERT_TRUE(script.seed.has_value());
    Session replay(again, *script.seed);
    eng::ScriptPlayer player(std::move(script));
    player.validate(replay.world);
    replay.start(param.scene);
    for (std::uint64_t f = 0; f < frames; ++f) {
      player.feed(replay.world);
      replay.world.step();
    }
    EXPECT_EQ(replay.world.ended(), game.world.ended());
    const nlohmann::json replay_dump = replay.dump();
    EXPECT_TRUE(played_dump == replay_dump) << first_difference(played_dump, replay_dump);
    EXPECT_EQ(read_file(again / game::kSaveFile), save_after);
    fs::remove_all(again);
    std::cout << "[ soak ] launch " << launch << ": at most " << most << " entities; frames";
    for (const auto& [scene, n] : frames_in) std::cout << ' ' << scene << ' ' << n;
    std::cout << (game.world.ended() ? "; the game ended\n" : "\n");
  }
}

std::vector<SoakCase> every_scene_with_both_tanks() {
  std::vector<SoakCase> cases;
  for (const char* scene : game::kSceneOrder)
    for (auto tank : {strong_tank, weak_tank}) cases.push_back({scene, tank, cases.size() + 1});
  for (const char* scene : {"rBuy", "rLvl1"})
    cases.push_back({scene, hostile_tank, cases.size() + 1});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryScene, Soak, ::testing::ValuesIn(every_scene_with_both_tanks()),
                         [](const auto& info) {
                           return std::string(info.param.scene) + info.param.tank().name;
                         });

}  // namespace
