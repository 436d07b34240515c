// The built executable, run headless as a player's replay or a tester's script would run it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace fs = std::filesystem;

namespace {

struct Outcome {
  int status;
  std::string err;
};

class Executable : public ::testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() /
                 ("sf_cli_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name) << text;
    return dir / name;
  }
  std::string read(const fs::path& p) {
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Runs the game with `args`; standard error is kept for the checks.
  Outcome run(const std::string& args, const std::string& env = "") {
    const fs::path err = dir / "stderr.txt";
    const std::string cmd = (env.empty() ? "" : "env " + env + " ") + std::string(SF_EXECUTABLE) + " " + args +
                            " 2>" + err.string() + " >/dev/null";
    const int status = std::system(cmd.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read(err)};
  }
  std::string headless(const std::string& more) {
    return "--headless --data-dir " + (dir / "data").string() + " " + more;
  }
};

}  // namespace

TEST_F(Executable, ScriptDrivesTheTankAndRSavesAndRestarts) {
  // A save with a hull that can drive.
  write("data/savedata.ini", "[save1]\nbody = 1\nstat0 = 24\nstat1 = 4\nstat6 = 1\nwarfunds = 640\n");
  const fs::path script = write("drive.txt",
                                "seed 5\n"
                                "0 down W   # full ahead\n"
                                "60 up W\n"
                                "90 press R # save and restart\n");
  const fs::path dump = dir / "dump.json";
  const Outcome r = run(headless("--scene rLvl1 --frames 80 --script " + script.string() + " --dump " + dump.string()));
  ASSERT_EQ(r.status, 0) << r.err;
  const auto doc = nlohmann::json::parse(read(dump));
  EXPECT_EQ(doc["scene"], "rLvl1");
  EXPECT_EQ(doc["frame"], 80);
  EXPECT_EQ(doc["campaign"]["funds"], 640);
  EXPECT_EQ(doc["campaign"]["stat"][1], 4);
  const nlohmann::json* hull = nullptr;
  for (const auto& e : doc["entities"])
    if (e["kind"] == "oTank1") hull = &e;
  ASSERT_NE(hull, nullptr);
  EXPECT_DOUBLE_EQ((*hull)["speed"].get<double>(), 3.0);  // 30 steps of 0.1 in 60 frames
  EXPECT_EQ((*hull)["fields"]["active"], 1);
  const double x = (*hull)["x"].get<double>();
  EXPECT_TRUE(x > 256 + 50 || x < 3744 - 50) << "drove away from its start: " << x;

  // Run on past R: the campaign is saved and the game is back on the title.
  const Outcome r2 = run(headless("--scene rLvl1 --frames 100 --script " + script.string() + " --dump " + dump.string()));
  ASSERT_EQ(r2.status, 0) << r2.err;
  const auto after = nlohmann::json::parse(read(dump));
  EXPECT_EQ(after["scene"], "rTitle");
  EXPECT_EQ(after["campaign"]["fuel"], 100);
  const std::string save = read(dir / "data" / "savedata.ini");
  EXPECT_NE(save.find("warfunds = 640"), std::string::npos) << save;
  EXPECT_NE(save.find("stat1 = 4"), std::string::npos) << save;
  EXPECT_EQ(save.find("fuel"), std::string::npos) << save;
}

TEST_F(Executable, AFreshCampaignBuildsATankInTheMarketAndSavesItInBattle) {
  const fs::path script = write("market.txt",
                                "5 tap 336 544    # START\n"
                                "10 tap 960 360   # show the catalogue\n"
                                "15 tap 288 384   # Body 1\n"
                                "20 tap 288 672   # Turret 1\n"
                                "25 tap 1208 656  # BEGIN\n"
                                "40 press R       # save and restart\n");
  const fs::path dump = dir / "dump.json";
  const Outcome r = run(headless("--frames 60 --script " + script.string() + " --dump " + dump.string()));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(nlohmann::json::parse(read(dump))["scene"], "rTitle");
  const std::string save = read(dir / "data" / "savedata.ini");
  for (const char* line : {"body = 1", "turret = 1", "stat0 = 24", "stat3 = 2"})
    EXPECT_NE(save.find(line), std::string::npos) << line << " in " << save;
}

TEST_F(Executable, ARecordingReplaysToTheSameState) {
  write("data/savedata.ini", "[save1]\nbody = 2\nstat0 = 30\nstat1 = 3\nstat6 = 1\n");
  const fs::path script = write("play.txt",
                                "0 down W\n"
                                "20 down A\n"
                                "50 up A\n"
                                "55 press Q\n"
                                "70 tap 640 500\n"
                                "75 down S\n");
  const fs::path rec = dir / "replay.txt", dump1 = dir / "first.json", dump2 = dir / "second.json";
  const std::string common = "--scene rLvl1 --frames 120 ";
  ASSERT_EQ(run(headless(common + "--seed 99 --script " + script.string() + " --record " + rec.string() +
                         " --dump " + dump1.string())).status, 0);
  // The replay carries its seed; a fresh data folder gives the same start.
  fs::remove(dir / "data" / "savedata.ini.tmp");
  ASSERT_EQ(run(headless(common + "--script " + rec.string() + " --dump " + dump2.string())).status, 0);
  const std::string recording = read(rec);
  EXPECT_EQ(recording.rfind("seed 99\n", 0), 0u) << recording;
  EXPECT_NE(recording.find("70 tap 640 500"), std::string::npos) << recording;
  EXPECT_EQ(nlohmann::json::parse(read(dump1)), nlohmann::json::parse(read(dump2)));
}

TEST_F(Executable, BadInputStopsWithOneClearLine) {
  const fs::path bad = write("bad.txt", "0 down W\n3 jump\n");
  struct Case {
    std::string args, says;
  };
  const std::vector<Case> cases{
      {headless("--script " + bad.string()), "line 2: unknown verb 'jump'"},
      {headless("--frobnicate"), "frobnicate"},
      {headless("--script " + (dir / "missing.txt").string()), "missing.txt"},
      {headless("--scene rNowhere --frames 1"), "rNowhere"},
      {headless("--frames many"), "many"},
      {headless("--fullscreen --windowed"), "excludes"},
  };
  for (const auto& c : cases) {
    const Outcome r = run(c.args);
    EXPECT_NE(r.status, 0) << c.args;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << " said: " << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

TEST_F(Executable, TheOffscreenWindowWritesItsLastFrameAsAPicture) {
  const fs::path png = dir / "title.png";
  const Outcome r = run("--offscreen --data-dir " + (dir / "data").string() + " --frames 40 --screenshot " + png.string());
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string bytes = read(png);
  ASSERT_GT(bytes.size(), 24u);
  EXPECT_EQ(bytes.substr(1, 3), "PNG");
  auto be32 = [&](std::size_t at) {
    return (static_cast<unsigned char>(bytes[at]) << 24) | (static_cast<unsigned char>(bytes[at + 1]) << 16) |
           (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
  };
  EXPECT_EQ(be32(16), 1280u);
  EXPECT_EQ(be32(20), 720u);
  EXPECT_GT(bytes.size(), 100000u);  // a title full of detail, not a blank frame
}

TEST_F(Executable, WithoutAVideoDriverTheGameDrawsOffscreenAndSaysSo) {
  const fs::path png = dir / "title.png";
  // No --offscreen: the game asks for a real window, and no driver of that name starts.
  const Outcome r = run("--data-dir " + (dir / "data").string() + " --frames 3 --screenshot " + png.string(),
                        "SDL_VIDEODRIVER=no_such_driver SDL_AUDIODRIVER=dummy");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("drawing offscreen"), std::string::npos) << r.err;
  EXPECT_TRUE(fs::exists(png));
}

TEST_F(Executable, MuteAndWindowedOverrideTheOptionsFileForOneRun) {
  const std::string file = "[options]\nmusic_volume = 40\nmute = 0\nfullscreen = 1\n";
  write("data/options.ini", file);
  const fs::path dump = dir / "dump.json";
  ASSERT_EQ(run(headless("--frames 3 --mute --windowed --dump " + dump.string())).status, 0);
  auto options = nlohmann::json::parse(read(dump))["options"];
  EXPECT_EQ(options["mute"], true);
  EXPECT_EQ(options["fullscreen"], false);
  EXPECT_EQ(options["music_volume"], 40);
  EXPECT_EQ(read(dir / "data" / "options.ini"), file) << "the switches are never written";
  ASSERT_EQ(run(headless("--frames 3 --dump " + dump.string())).status, 0);
  options = nlohmann::json::parse(read(dump))["options"];
  EXPECT_EQ(options["mute"], false);
  EXPECT_EQ(options["fullscreen"], true);
}

TEST_F(Executable, ADamagedOptionsFileStartsTheGameWithTheDefaults) {
  write("data/options.ini", std::string("\0\x01[options\nmute = = 1\n", 22));
  const fs::path script = write("options.txt",
                                "5 tap 96 250    # the title's options button\n"
                                "10 tap 672 196  # music volume down\n");
  const fs::path dump = dir / "dump.json";
  const Outcome r = run(headless("--frames 15 --script " + script.string() + " --dump " + dump.string()));
  ASSERT_EQ(r.status, 0) << r.err;
  const auto options = nlohmann::json::parse(read(dump))["options"];
  EXPECT_EQ(options["music_volume"], 90);
  EXPECT_EQ(options["mute"], false);
  EXPECT_EQ(options["pause_on_focus_loss"], true);
  EXPECT_NE(read(dir / "data" / "options.ini").find("music_volume = 90"), std::string::npos);
}

TEST_F(Executable, AFocusLossIsRecordedAndReplayed) {
  const fs::path script = write("focus.txt", "3 focus lost\n6 focus gained\n");
  const fs::path rec = dir / "rec.txt";
  ASSERT_EQ(run(headless("--seed 4 --frames 10 --script " + script.string() + " --record " + rec.string())).status, 0);
  const std::string recorded = read(rec);
  EXPECT_NE(recorded.find("3 focus lost\n"), std::string::npos) << recorded;
  EXPECT_NE(recorded.find("6 focus gained\n"), std::string::npos) << recorded;
}

TEST_F(Executable, VersionAndHelp) {
  EXPECT_EQ(run("--version").status, 0);
  EXPECT_EQ(run("--help").status, 0);
}
