// The local leaderboard: every submission point puts the run on the board and opens the game's
// own board screen over the paused game; the board keeps the best ten runs in its file, and a
// damaged file is read as far as it goes and never lost.
#include <fstream>
#include <sstream>

#include "../local_services_fixture.hpp"
#include "engine/dump.hpp"

using eng::Entity;
namespace key = eng::key;

namespace {

class LocalBoard : public test::LocalServicesFixture {
 protected:
  std::string read_bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  double saved(const char* key, double fallback = -1) {
    return state.storage.open(game::kSaveFile).read_real(game::kSaveSection, key, fallback);
  }
  std::vector<double> scores_on_file() {
    std::vector<double> out;
    for (const auto& r : runs_on_file()) out.push_back(r.score);
    return out;
  }
  // The game's state under the board: everything made before it, but the services, which keep
  // running; without the frame counter.
  nlohmann::json state_under(const Entity& board) {
    nlohmann::json doc = eng::dump_world(world);
    doc.erase("frame");
    nlohmann::json kept = nlohmann::json::array();
    for (const auto& j : doc["entities"])
      if (j["id"].get<std::uint64_t>() < board.serial() && j["kind"] != "obj_googleservices")
        kept.push_back(j);
    doc["entities"] = kept;
    return doc;
  }
};

enum class Close { Esc, Backspace, ControllerB, Button, Cross };

TEST_F(LocalBoard, AVictoryAndAGameOverPutTheRunOnTheBoardAndGoOnOnlyAfterItCloses) {
  struct Case {
    bool victory;
    Close close;
    const char* next_scene;
  };
  const Case cases[] = {{true, Close::Esc, "rBuy"},
                        {true, Close::Cross, "rBuy"},
                        {false, Close::Button, "rTitle"},
                        {false, Close::Backspace, "rTitle"},
                        {false, Close::ControllerB, "rTitle"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.victory ? "victory" : "game over") << ", close "
                                    << static_cast<int>(c.close));
    quiet_battle();
    campaign().score = 1000;
    if (c.victory) {
      world.for_each(world.kind("oTestEnemy"), [&](Entity& e) { world.remove(e); });
    } else {
      world.create(game::oGameOver, 0, 0, 0.0);
    }
    ASSERT_TRUE(frames_until_board(700));
    // The banner saved before it submitted: the file already holds this run's campaign.
    EXPECT_EQ(saved("level"), campaign().level);
    EXPECT_EQ(saved("warfunds"), campaign().funds);
    const std::vector<game::BoardRun> runs = runs_on_file();
    ASSERT_FALSE(runs.empty());
    const auto newest = std::find_if(runs.begin(), runs.end(), [&](const game::BoardRun& r) {
      return r.number == game::read_board(state.storage).board.newest;
    });
    ASSERT_NE(newest, runs.end());
    EXPECT_EQ(newest->score, c.victory ? 1000 + 250 * campaign().level : 1000);
    EXPECT_EQ(newest->level, campaign().level);
    EXPECT_EQ(newest->hull, "Body 1");
    EXPECT_EQ(newest->turret, "Turret 1");
    EXPECT_EQ(newest->date, test::kTestDate);

    // The battle waits under the board for as long as it stays open.
    frames(400);
    EXPECT_EQ(world.scene().name, "rLvl1");
    EXPECT_TRUE(board_open());
    switch (c.close) {
      case Close::Esc:
        press(key::Esc);
        break;
      case Close::Backspace:
        press(key::Backspace);
        break;
      case Close::ControllerB:
        press(key::ButtonB);
        break;
      case Close::Button:
        tap_gui(kCloseButton);
        break;
      case Close::Cross:
        tap_gui(kCloseCross);
        break;
    }
    EXPECT_FALSE(board_open());
    EXPECT_EQ(world.scene().name, c.next_scene);
  }
}

TEST_F(LocalBoard, TheBattleUnderTheBoardStandsStillAndIsStillDrawn) {
  // A real battle, enemies and all, the tank driving when it ends.
  start_battle();
  world.input().key_down(key::W);
  frames(60);
  world.create(game::oGameOver, 0, 0, 0.0);
  ASSERT_TRUE(frames_until_board(300));
  const Entity& board = *first(game::oBoard);
  const nlohmann::json before = state_under(board);
  const std::size_t bursts = effects.bursts.size();
  const int sounds = static_cast<int>(audio.calls.size());
  frames(300);
  EXPECT_EQ(state_under(board), before);
  EXPECT_EQ(effects.bursts.size(), bursts);
  EXPECT_EQ(static_cast<int>(audio.calls.size()), sounds);
  // Drawn as it stands: the HUD and the banner under the board.
  EXPECT_NE(text("Game Over"), nullptr);
  EXPECT_NE(text("LEADERBOARD"), nullptr);
  EXPECT_GT(effects.held, 0);
  world.input().key_up(key::W);
  press(key::Esc);
  EXPECT_EQ(world.scene().name, "rTitle");
}

TEST_F(LocalBoard, TheBestTenStayInOrderAcrossRestartsAndSessions) {
  // One Game Over per run; equal scores stand after the ones kept before them.
  const double scores[] = {500, 900, 500, 1200, 300, 900, 100, 700, 1500, 50, 800, 500};
  for (double s : scores) run_ending_at(s);
  EXPECT_EQ(scores_on_file(),
            (std::vector<double>{1500, 1200, 900, 900, 800, 700, 500, 500, 500, 300}));
  const auto runs = runs_on_file();
  // The three 500s in the order they came (each run has its own number, growing).
  EXPECT_LT(runs[6].number, runs[7].number);
  EXPECT_LT(runs[7].number, runs[8].number);
  EXPECT_LT(runs[2].number, runs[3].number);

  // The newest run is marked on the screen; a run that did not make it is named below.
  world.start();
  campaign().score = 0;
  tap_on(*first(game::obj_leaderboard));
  ASSERT_TRUE(board_open());
  frames(1);
  const eng::DrawOp* marked = text("NEW");
  ASSERT_NE(marked, nullptr);
  const eng::DrawOp* newest_row = nullptr;
  for (const eng::DrawOp& op : draw.ops)
    if (op.type == eng::DrawOp::Type::Text && op.color == eng::kYellow && op.text == "9")
      newest_row = &op;
  ASSERT_NE(newest_row, nullptr);  // rank 9: the last 500
  EXPECT_EQ(newest_row->rect.top, marked->rect.top);
  press(key::Esc);
  run_ending_at(40);
  EXPECT_EQ(runs_on_file().size(), 10u);
  world.start();
  tap_on(*first(game::obj_leaderboard));
  frames(1);
  EXPECT_EQ(text("NEW"), nullptr);
  EXPECT_NE(text("Your last run, 40 at level 0, is not in the best ten."), nullptr);
  press(key::Esc);

  // Another session on the same folder reads the same board.
  game::LocalServices next_session(world, services, "Tester",
                                   [] { return std::string("2027-01-02"); });
  EXPECT_EQ(next_session.board().runs, runs_on_file());
  EXPECT_EQ(runs_on_file(), runs);
}

TEST_F(LocalBoard, ARunKeepsOnePlaceThatItsLaterScoresReplace) {
  // Won, then lost further on: one run, one place, at its last score and level.
  quiet_battle();
  campaign().score = 600;
  world.for_each(world.kind("oTestEnemy"), [&](Entity& e) { world.remove(e); });
  ASSERT_TRUE(frames_until_board(700));
  press(key::Esc);
  ASSERT_EQ(world.scene().name, "rBuy");
  ASSERT_EQ(runs_on_file().size(), 1u);
  EXPECT_EQ(runs_on_file()[0].score, 850);
  world.enter_scene_now("rLvl1");
  campaign().score = 2000;
  world.create(game::oGameOver, 0, 0, 0.0);
  ASSERT_TRUE(frames_until_board(300));
  const auto runs = runs_on_file();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].score, 2000);
  EXPECT_EQ(runs[0].level, 1);
  press(key::Esc);
  // The next run is another one.
  run_ending_at(100);
  EXPECT_EQ(scores_on_file(), (std::vector<double>{2000, 100}));
}

TEST_F(LocalBoard, TheTitlesButtonOpensTheBoardOverTheTitle) {
  world.start();
  frames(5);
  tap_on(*first(game::obj_leaderboard));
  ASSERT_TRUE(board_open());
  const int flash_in = first(game::oTitle)->timer(0);
  ASSERT_GT(flash_in, 0);
  EXPECT_TRUE(runs_on_file().empty());  // the title's score of 0 is no run
  frames(60);
  EXPECT_EQ(first(game::oTitle)->timer(0), flash_in);  // the title waits: no cannon flash yet
  EXPECT_NE(text("Best runs of Tester"), nullptr);
  EXPECT_NE(text("No runs on the board yet.\nScore in battle and your run will be kept here."),
            nullptr);
  const int clicks = plays("sndButtonPress");
  tap_gui(kCloseCross);
  EXPECT_FALSE(board_open());
  EXPECT_EQ(plays("sndButtonPress"), clicks + 1);
  EXPECT_EQ(world.scene().name, "rTitle");
  frames(30);
  EXPECT_LT(first(game::oTitle)->timer(0), flash_in);  // the title goes on
  // A second tap opens it again; a tap elsewhere on the board leaves it open.
  tap_on(*first(game::obj_leaderboard));
  tap_gui({640, 300});
  EXPECT_TRUE(board_open());
}

TEST_F(LocalBoard, AFailedWriteKeepsTheBoardForTheSessionAndSaysSoOnce) {
  // A data folder that cannot be made: a file stands where it should be.
  std::ofstream(dir / "not-a-folder") << "x";
  state.storage = eng::Storage(dir / "not-a-folder" / "data");
  testing::internal::CaptureStderr();
  run_ending_at(700);
  run_ending_at(300);
  // (The save fails there too, and says so on its own.)
  const std::string said = testing::internal::GetCapturedStderr();
  const auto first = said.find("leaderboard.ini");
  ASSERT_NE(first, std::string::npos) << said;
  EXPECT_EQ(said.find("leaderboard.ini", first + 1), std::string::npos) << said;
  // The runs are on the board for as long as the game runs.
  std::vector<double> shown;
  for (const auto& r : local.board().runs) shown.push_back(r.score);
  EXPECT_EQ(shown, (std::vector<double>{700, 300}));
}

TEST_F(LocalBoard, TheProfileIsTheUsersNameCleanedOrCommander) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "Commander"},
      {"   ", "Commander"},
      {" rowan\t\x7f ", "rowan"},
      {"a-name-far-too-long-for-the-board", "a-name-far-too-long-for-"},
      {"Zo\xc3\xab-the-commander-of-all", "Zo\xc3\xab-the-commander-of-al"},
      // Never cut inside a character.
      {std::string(23, 'x') + "\xc3\xab", std::string(23, 'x')},
  };
  for (const auto& [raw, shown] : cases) {
    game::LocalServices s(world, services, raw, [] { return std::string(); });
    EXPECT_EQ(s.profile(), shown) << raw;
  }
}

TEST_F(LocalBoard, ADamagedFileIsReadAsFarAsItGoesAndKeptAside) {
  const std::string good =
      "[board]\nnext = 4\nnewest = 3\nruns = 3\n"
      "[run1]\nscore = 3000\nlevel = 5\nhull = Havoc\nturret = Havoc\ndate = 2026-01-02\nnumber = "
      "2\n"
      "[run2]\nscore = 2000\nlevel = 3\nhull = Body 2\nturret = Turret 2\ndate = "
      "2026-01-01\nnumber = 1\n"
      "[run3]\nscore = 1000\nlevel = 1\nhull = Body 1\nturret = Turret 1\ndate = "
      "2026-01-03\nnumber = 3\n";
  struct Case {
    const char* what;
    std::string bytes;  // empty: a folder stands in the file's place
    std::vector<double> kept;
    bool aside;  // whether what was there could not all be read, and is kept aside
  };
  const Case cases[] = {
      {"a score that is no number",
       good.substr(0, good.find("score = 2000")) + "score = lots" +
           good.substr(good.find("score = 2000") + 12),
       {3000, 1000},
       true},
      {"cut short", good.substr(0, good.find("date = 2026-01-03")), {3000, 2000, 1000}, true},
      {"no head", good.substr(good.find("[run1]")), {3000, 2000, 1000}, true},
      {"a head that counts more runs than it holds",
       "[board]\nnext = 4\nnewest = 3\nruns = 1e308\n" + good.substr(good.find("[run1]")),
       {3000, 2000, 1000},
       true},
      {"zero bytes after the text", good + std::string(64, '\0'), {3000, 2000, 1000}, true},
      {"a folder in its place", "", {}, true},
      // Lines that are no part of a board lose nothing: the runs are all there.
      {"stray lines", "#!? not a board line\n" + good + "\n=== more\n", {3000, 2000, 1000}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    if (c.bytes.empty()) {
      std::filesystem::create_directories(board_file() / "inside");
    } else {
      std::ofstream(board_file(), std::ios::binary) << c.bytes;
    }
    game::LocalServices session(world, services, "Tester",
                                [] { return std::string(test::kTestDate); });
    state.services = state.local_services = &session;
    world.start();
    campaign().score = 640;
    tap_on(*first(game::obj_leaderboard));
    ASSERT_TRUE(board_open());
    // Kept aside as it was, never written over.
    const auto aside = dir / "leaderboard.ini.damaged";
    EXPECT_EQ(std::filesystem::exists(aside), c.aside);
    if (c.aside && c.bytes.empty()) {
      EXPECT_TRUE(std::filesystem::is_directory(aside / "inside"));
    } else if (c.aside) {
      EXPECT_EQ(read_bytes(aside), c.bytes);
    }
    std::vector<double> expected = c.kept;
    expected.insert(
        std::find_if(expected.begin(), expected.end(), [](double s) { return s < 640; }), 640);
    EXPECT_EQ(scores_on_file(), expected);
    // Damaged again next session: this copy goes beside any earlier one.
    std::ofstream(board_file(), std::ios::binary) << "[run1]\nscore = x\n";
    game::LocalServices third(world, services, "Tester",
                              [] { return std::string(test::kTestDate); });
    EXPECT_EQ(third.board().runs.size(), 0u);
    EXPECT_EQ(read_bytes(dir / (c.aside ? "leaderboard.ini.damaged-2" : "leaderboard.ini.damaged")),
              "[run1]\nscore = x\n");
    press(key::Esc);
    state.services = state.local_services = &local;
  }
}

}  // namespace
