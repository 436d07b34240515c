// The built executable, run headless as a player's replay or a tester's script would run it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "executable.hpp"

namespace fs = std::filesystem;

namespace {

using test::Executable;
using test::Outcome;

}  // namespace

TEST_F(Executable, ScriptDrivesTheTankAndRSavesAndRestarts) {
  // A save with a hull that can drive.
  write("data/savedata.ini",
        "[save1]\nbody = 1\nstat0 = 24\nstat1 = 4\nstat6 = 1\nwarfunds = 640\n");
  const fs::path script = write("drive.txt",
                                "seed 5\n"
                                "0 down W   # full ahead\n"
                                "60 up W\n"
                                "90 press R # save and restart\n");
  const fs::path dump = dir / "dump.json";
  // Stopping at frame 80 puts the dump after W is released at 60 but before R at 90, so it still
  // shows the battle and the moving hull.
  const Outcome r = run(headless("--scene rLvl1 --frames 80 --script " + script.string() +
                                 " --dump " + dump.string()));
  ASSERT_EQ(r.status, 0) << r.err;
  const auto doc = nlohmann::json::parse(read(dump));
  EXPECT_EQ(doc["scene"], "rLvl1");
  EXPECT_EQ(doc["frame"], 80);
  EXPECT_EQ(doc["campaign"]["funds"], 640);
  EXPECT_EQ(doc["campaign"]["stat"][1], 4);
  // This points into doc, so doc must stay alive and unchanged while it is used. It stays null if
  // the hull is not among the entities.
  const nlohmann::json* hull = nullptr;
  for (const auto& e : doc["entities"])
    if (e["kind"] == "oTank1") hull = &e;
  ASSERT_NE(hull, nullptr);
  EXPECT_DOUBLE_EQ((*hull)["speed"].get<double>(), 3.0);  // 30 steps of 0.1 in 60 frames
  EXPECT_EQ((*hull)["fields"]["active"], 1);
  const double x = (*hull)["x"].get<double>();
  EXPECT_TRUE(x > 256 + 50 || x < 3744 - 50) << "drove away from its start: " << x;

  // Run on past R: the campaign is saved and the game is back on the title.
  const Outcome r2 = run(headless("--scene rLvl1 --frames 100 --script " + script.string() +
                                  " --dump " + dump.string()));
  ASSERT_EQ(r2.status, 0) << r2.err;
  const auto after = nlohmann::json::parse(read(dump));
  EXPECT_EQ(after["scene"], "rTitle");
  EXPECT_EQ(after["campaign"]["fuel"], 100);
  const std::string save = read(dir / "data" / "savedata.ini");
  EXPECT_NE(save.find("warfunds = 640"), std::string::npos) << save;
  EXPECT_NE(save.find("stat1 = 4"), std::string::npos) << save;
  // Fuel is part of the dumped campaign but must not appear anywhere in the save file.
  EXPECT_EQ(save.find("fuel"), std::string::npos) << save;
}

TEST_F(Executable, AFreshCampaignBuildsATankInTheMarketAndSavesItInBattle) {
  // With no save and no --scene, the run has to get from the title to the battle by taps alone.
  // BEGIN comes at frame 25, which leaves 15 frames for the battle to start before R at 40, and
  // the run ends 20 frames after that.
  const fs::path script = write("market.txt",
                                "5 tap 336 544    # START\n"
                                "10 tap 960 360   # show the catalogue\n"
                                "15 tap 288 384   # Body 1\n"
                                "20 tap 288 672   # Turret 1\n"
                                "25 tap 1208 656  # BEGIN\n"
                                "40 press R       # save and restart\n");
  const fs::path dump = dir / "dump.json";
  const Outcome r =
      run(headless("--frames 60 --script " + script.string() + " --dump " + dump.string()));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(nlohmann::json::parse(read(dump))["scene"], "rTitle");
  const std::string save = read(dir / "data" / "savedata.ini");
  // The save must hold both the chosen parts and the stats that come with them, which shows that
  // the market's choices reached the campaign before R wrote it.
  for (const char* line : {"body = 1", "turret = 1", "stat0 = 24", "stat3 = 2"})
    EXPECT_NE(save.find(line), std::string::npos) << line << " in " << save;
}

TEST_F(Executable, ARecordingReplaysToTheSameState) {
  write("data/savedata.ini", "[save1]\nbody = 2\nstat0 = 30\nstat1 = 3\nstat6 = 1\n");
  // W stays down to the end and overlaps A, then S, so the recording has to keep held keys and
  // their order as well as single presses and a tap.
  const fs::path script = write("play.txt",
                                "0 down W\n"
                                "20 down A\n"
                                "50 up A\n"
                                "55 press Q\n"
                                "70 tap 640 500\n"
                                "75 down S\n");
  const fs::path rec = dir / "replay.txt", dump1 = dir / "first.json", dump2 = dir / "second.json";
  // Both runs must share the scene and frame count, or their dumps would differ for reasons
  // unrelated to the replay.
  const std::string common = "--scene rLvl1 --frames 120 ";
  ASSERT_EQ(run(headless(common + "--seed 99 --script " + script.string() + " --record " +
                         rec.string() + " --dump " + dump1.string()))
                .status,
            0);
  // The replay carries its seed; a fresh data folder gives the same start.
  fs::remove(dir / "data" / "savedata.ini.tmp");
  // No --seed is passed here: the run can only match the first if it takes 99 from the recording.
  ASSERT_EQ(run(headless(common + "--script " + rec.string() + " --dump " + dump2.string())).status,
            0);
  const std::string recording = read(rec);
  // Searching backwards from position 0 can match only at the very start, so this checks that the
  // seed is the first line.
  EXPECT_EQ(recording.rfind("seed 99\n", 0), 0u) << recording;
  EXPECT_NE(recording.find("70 tap 640 500"), std::string::npos) << recording;
  // The whole documents are compared, so a drift in one entity's field is enough to fail.
  EXPECT_EQ(nlohmann::json::parse(read(dump1)), nlohmann::json::parse(read(dump2)));
}

TEST_F(Executable, TheGamesOwnServicesServeUnlessOfflineAndLogOnlyWhenVerbose) {
  // START, then the free video once it has loaded; the reel runs out before the end.
  const fs::path script = write("video.txt", "5 tap 336 544\n60 tap 70 300\n");
  struct Case {
    std::string flags;
    double funds;  // a fresh campaign's 100, and 25 for a watched video
    bool log_lines;
  };
  // The free video adds 25 to the starting 100, giving 125. Offline the funds stay at 100, and
  // even --verbose prints no lines because no video is served.
  const Case cases[] = {
      {"", 125, false}, {"--verbose", 125, true}, {"--offline --verbose", 100, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    // Without this, a case would start from what the previous one saved, and its funds would no
    // longer count up from a fresh campaign.
    fs::remove_all(dir / "data");
    const fs::path dump = dir / "dump.json";
    const Outcome r = run(headless(c.flags + " --frames 300 --script " + script.string() +
                                   " --dump " + dump.string()));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(nlohmann::json::parse(read(dump))["campaign"]["funds"].get<double>(), c.funds);
    const std::string lines =
        "steelfront: ads: Rewards Video Opened\nsteelfront: ads: Rewards Video Started\n"
        "steelfront: ads: Rewards Video Watched\nsteelfront: ads: Rewards Video Closed\n";
    // Standard error must match in full, so a quiet run may print nothing and a verbose one
    // nothing beyond these four lines in this order.
    EXPECT_EQ(r.err, c.log_lines ? lines : "");

    // The title's button opens the board over the title, or, offline, does nothing at all.
    const fs::path board = write("board.txt", "10 tap 1184 250\n");
    ASSERT_EQ(run(headless(c.flags + " --frames 40 --script " + board.string() + " --dump " +
                           dump.string()))
                  .status,
              0);
    const nlohmann::json doc = nlohmann::json::parse(read(dump));
    int boards = 0;
    // The comparison adds 1 for a match and 0 otherwise, so a board opened twice would count as 2
    // and fail.
    for (const auto& e : doc["entities"]) boards += e["kind"] == "oBoard";
    EXPECT_EQ(boards, c.flags.find("--offline") == std::string::npos ? 1 : 0);
  }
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
    // Exactly one line break rules out both silence and a message followed by a usage text or a
    // second error.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

TEST_F(Executable, BadNumbersAndLateScriptErrorsStopWithOneLine) {
  const fs::path late = write("late.txt", "0 down W\n5 tapkind oNoSuchKind\n");
  // The battle's last enemy tank of the layout stands far below the view at the start.
  const fs::path unseen = write("unseen.txt", "scene rLvl1\n2 tapkind oTank_ai 4\n");
  struct Case {
    std::string args, says;
    int status;
  };
  const std::vector<Case> cases{
      {headless("--frames -1"), "--frames '-1'", 2},
      {headless("--frames ''"), "--frames ''", 2},
      {headless("--frames +3"), "--frames '+3'", 2},
      {headless("--seed -1 --frames 1"), "--seed '-1'", 2},
      {headless("--seed 12345678901234567890123 --frames 1"), "--seed '12345678901234567890123'",
       2},
      {headless("--frames 18446744073709551616"), "18446744073709551616", 2},
      // Found once the game's kinds are known, and still named with its file.
      {headless("--frames 10 --script " + late.string()),
       late.string() + ": line 2: no entity kind named 'oNoSuchKind'", 1},
      // Found as the game plays, and named with its file as well.
      {headless("--frames 10 --script " + unseen.string()),
       unseen.string() + ": line 2: tapkind oTank_ai 4: that entity is not shown", 1},
  };
  for (const auto& c : cases) {
    const Outcome r = run(c.args);
    EXPECT_EQ(r.status, c.status) << c.args;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << " said: " << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
  EXPECT_EQ(run(headless("--seed 18446744073709551615 --frames 2")).status, 0);
}

TEST_F(Executable, TheDumpIsWrittenWhenASaveStringIsNotUtf8) {
  write("data/savedata.ini", "[save1]\nwarfunds = 640\nbodytype = AB\xE9\n");
  const fs::path dump = dir / "dump.json";
  const Outcome r = run(headless("--frames 3 --dump " + dump.string()));
  ASSERT_EQ(r.status, 0) << r.err;
  const auto doc = nlohmann::json::parse(read(dump));
  EXPECT_EQ(doc["campaign"]["funds"], 640);
  // Letters that are not the game's own read as none, and the dump shows them so.
  EXPECT_EQ(doc["campaign"]["bodytype"], "None");
}

TEST_F(Executable, ASecondCopyOnTheSameFolderPlaysOnWithoutSaving) {
  const std::string before = "[save1]\nbody = 1\nstat0 = 24\nstat1 = 4\nwarfunds = 640\n";
  write("data/savedata.ini", before);
  // The first copy holds the folder for its run.
  const int lock = ::open((dir / "data" / "steelfront.lock").c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_GE(lock, 0);
  // The lock belongs to this open file, so the game conflicts with it when it opens the same file
  // itself, and closing the descriptor frees it. LOCK_NB makes the test fail at once instead of
  // waiting if the lock is taken.
  ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
  const fs::path script = write("r.txt", "5 press R\n");
  const fs::path dump = dir / "dump.json";
  const Outcome r = run(headless("--scene rLvl1 --frames 20 --script " + script.string() +
                                 " --dump " + dump.string()));
  ::close(lock);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "steelfront: another copy of the game is using " + (dir / "data").string() +
                       "; progress of this copy will not be saved\n");
  // R at frame 5 would normally rewrite the save, so the text must still equal what the test
  // wrote.
  EXPECT_EQ(read(dir / "data" / "savedata.ini"), before);
  EXPECT_EQ(nlohmann::json::parse(read(dump))["scene"], "rTitle");  // it played on past R
  // Once the first copy has gone, saves work again.
  ASSERT_EQ(run(headless("--scene rLvl1 --frames 20 --script " + script.string())).status, 0);
  // The same script now has to change the file, which also proves that the unchanged text above
  // was due to the lock.
  EXPECT_NE(read(dir / "data" / "savedata.ini"), before);
}

TEST_F(Executable, AReplayStartsFromItsRecordedSaveAndSceneAndLeavesThePlayersSaveAlone) {
  write("data/savedata.ini",
        "[save1]\nbody = 2\nstat0 = 30\nstat1 = 3\nstat6 = 1\nwarfunds = 640\n");
  const fs::path script = write("play.txt", "0 down W\n30 up W\n40 down A\n60 press R\n");
  const fs::path rec = dir / "replay.txt", dump1 = dir / "first.json", dump2 = dir / "second.json";
  ASSERT_EQ(run(headless("--scene rLvl1 --frames 50 --seed 7 --script " + script.string() +
                         " --record " + rec.string() + " --dump " + dump1.string()))
                .status,
            0);
  const std::string recording = read(rec);
  // The recording carries its starting point as well as its input: the scene, and the save as one
  // line per value.
  EXPECT_NE(recording.find("scene rLvl1\n"), std::string::npos) << recording;
  EXPECT_NE(recording.find("save warfunds = 640\n"), std::string::npos) << recording;
  // The player's own folder is elsewhere, and holds another campaign.
  const fs::path home = dir / "home";
  fs::create_directories(home);
  // Both variables point at the empty folder, since a program following the XDG convention falls
  // back to HOME when XDG_DATA_HOME is not set. Whatever the game writes by default then lands
  // where the test can look for it.
  const std::string env = "XDG_DATA_HOME=" + home.string() + " HOME=" + home.string() + " ";
  fs::remove_all(dir / "data");
  // Unlike headless(), this passes no data folder, and no scene or seed either, so all three have
  // to be settled by the game and the recording.
  auto replay = [&](const std::string& more) {
    return run("--headless --script " + rec.string() + " " + more, env);
  };
  const Outcome r = replay("--frames 50 --dump " + dump2.string());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(nlohmann::json::parse(read(dump1)), nlohmann::json::parse(read(dump2)));
  // Run on past its R: the replay's save went to its own folder, gone with it.
  ASSERT_EQ(replay("--frames 70").status, 0);
  for (const auto& e : fs::recursive_directory_iterator(home))
    EXPECT_NE(e.path().filename(), "savedata.ini") << e.path();
  // A folder given for the replay gets the recorded save, unless it holds another one.
  ASSERT_EQ(replay("--frames 5 --data-dir " + (dir / "given").string()).status, 0);
  // The folder did not exist before, so these funds can only have come from the recording.
  EXPECT_NE(read(dir / "given" / "savedata.ini").find("warfunds = 640"), std::string::npos);
  fs::create_directories(dir / "other");
  write("other/savedata.ini", "[save1]\nwarfunds = 5\n");
  // Funds of 5 conflict with the recorded 640. The replay must stop with an error and leave that
  // file exactly as it was, not overwrite it or play from the wrong start.
  const Outcome refused = replay("--frames 5 --data-dir " + (dir / "other").string());
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("is not the save"), std::string::npos) << refused.err;
  EXPECT_EQ(read(dir / "other" / "savedata.ini"), "[save1]\nwarfunds = 5\n");
}

// The title at 16:9, and at a phone's shape when asked for.
TEST_F(Executable, TheOffscreenWindowWritesItsLastFrameAsAPicture) {
  for (const auto& [args, width] : {std::pair{"", 1280u}, std::pair{"--view-width 1560 ", 1560u}}) {
    const fs::path png = dir / "title.png";
    const Outcome r = run(std::string("--offscreen ") + args + "--data-dir " +
                          (dir / "data").string() + " --frames 40 --screenshot " + png.string());
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string bytes = read(png);
    ASSERT_GT(bytes.size(), 24u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    EXPECT_EQ(png_size(bytes), (std::pair{width, 720u}));
    EXPECT_GT(bytes.size(), 100000u);  // a title full of detail, not a blank frame
  }
}

// The offscreen window never has focus, so it never loses it: the battle plays on to the same
// state as it does headless, and the recording holds no focus event.
TEST_F(Executable, AnOffscreenBattlePlaysOnAsItDoesHeadless) {
  const std::string battle = " --seed 5 --scene rLvl1 --frames 45 --dump ";
  const fs::path dump = dir / "dump.json", headless_dump = dir / "headless.json";
  const fs::path rec = dir / "rec.txt";
  const Outcome r = run("--offscreen --software --data-dir " + (dir / "data").string() + battle +
                            dump.string() + " --record " + rec.string(),
                        "SDL_AUDIODRIVER=dummy");
  ASSERT_EQ(r.status, 0) << r.err;
  fs::remove_all(dir / "data");
  ASSERT_EQ(run(headless(battle + headless_dump.string())).status, 0);
  auto doc = nlohmann::json::parse(read(dump));
  for (const auto& e : doc["entities"]) ASSERT_NE(e["kind"], "oPause");
  // Only a window draws texts; the game's state is the same.
  EXPECT_FALSE(doc["texts"].empty());
  doc.erase("texts");
  auto headless_doc = nlohmann::json::parse(read(headless_dump));
  headless_doc.erase("texts");
  EXPECT_EQ(doc, headless_doc);
  EXPECT_EQ(read(rec).find("focus"), std::string::npos) << read(rec);
}

TEST_F(Executable, WithoutAVideoDriverTheGameDrawsOffscreenAndSaysSo) {
  const fs::path png = dir / "title.png";
  // No --offscreen: the game asks for a real window, and no driver of that name starts.
  const Outcome r =
      run("--data-dir " + (dir / "data").string() + " --frames 3 --screenshot " + png.string(),
          "SDL_VIDEODRIVER=no_such_driver SDL_AUDIODRIVER=dummy");
  // Failing to open a window must not fail the run: it still exits with 0, tells the player on
  // standard error and writes the picture. The dummy audio driver keeps the test independent of a
  // sound device.
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("drawing offscreen"), std::string::npos) << r.err;
  EXPECT_TRUE(fs::exists(png));
}

// The player's controller mappings are read from the data folder the game plays from.
TEST_F(Executable, TheDataFoldersControllerMappingsAreRead) {
  const fs::path file = write("data/gamecontrollerdb.txt", "# mappings to come\n");
  const Outcome r = run("--offscreen --data-dir " + (dir / "data").string() + " --frames 3",
                        "SDL_AUDIODRIVER=dummy");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("controllers: " + file.string() + " holds no controller mapping"),
            std::string::npos)
      << r.err;
}

TEST_F(Executable, MuteAndWindowedOverrideTheOptionsFileForOneRun) {
  // Mute and fullscreen are the opposite of what the switches ask for, so an ignored switch shows.
  // The volume has no switch and must come through as 40.
  const std::string file = "[options]\nmusic_volume = 40\nmute = 0\nfullscreen = 1\n";
  write("data/options.ini", file);
  const fs::path dump = dir / "dump.json";
  ASSERT_EQ(run(headless("--frames 3 --mute --windowed --dump " + dump.string())).status, 0);
  auto options = nlohmann::json::parse(read(dump))["options"];
  EXPECT_EQ(options["mute"], true);
  EXPECT_EQ(options["fullscreen"], false);
  EXPECT_EQ(options["music_volume"], 40);
  EXPECT_EQ(read(dir / "data" / "options.ini"), file) << "the switches are never written";
  // A second run without the switches must see the file's own values again.
  ASSERT_EQ(run(headless("--frames 3 --dump " + dump.string())).status, 0);
  options = nlohmann::json::parse(read(dump))["options"];
  EXPECT_EQ(options["mute"], false);
  EXPECT_EQ(options["fullscreen"], true);
}

TEST_F(Executable, ADamagedOptionsFileStartsTheGameWithTheDefaults) {
  write("data/options.ini", std::string("\0\x01[options\nmute = = 1\n", 22));
  const fs::path script = write("options.txt",
                                "5 tap 96 250    # the title's options button\n"
                                "10 tap 672 120  # music volume down\n");
  const fs::path dump = dir / "dump.json";
  const Outcome r =
      run(headless("--frames 15 --script " + script.string() + " --dump " + dump.string()));
  ASSERT_EQ(r.status, 0) << r.err;
  const auto options = nlohmann::json::parse(read(dump))["options"];
  EXPECT_EQ(options["music_volume"], 90);
  EXPECT_EQ(options["mute"], false);
  EXPECT_EQ(options["pause_on_focus_loss"], true);
  EXPECT_NE(read(dir / "data" / "options.ini").find("music_volume = 90"), std::string::npos);
}

// The difficulty and the hints are the game's settings a session's course depends on: the
// dump shows them, a recording carries them, and its replay plays with them whatever the
// folder's options.ini says, which it leaves as it was.
TEST_F(Executable, ARecordingCarriesTheDifficultyTheHintsAndLargeText) {
  write("data/options.ini",
        "[options]\ndifficulty = recruit\nhints = 0\nhints_done = truck\nlarge_text = 1\n");
  write("data/savedata.ini", "[save1]\nbody = 2\nstat0 = 30\nstat1 = 3\nstat6 = 1\n");
  const fs::path script = write("play.txt", "0 down W\n20 up W\n");
  const fs::path rec = dir / "rec.txt", dump1 = dir / "first.json", dump2 = dir / "second.json";
  ASSERT_EQ(run(headless("--scene rLvl1 --frames 40 --seed 3 --script " + script.string() +
                         " --record " + rec.string() + " --dump " + dump1.string()))
                .status,
            0);
  const auto first = nlohmann::json::parse(read(dump1));
  EXPECT_EQ(first["options"]["difficulty"], "recruit");
  EXPECT_EQ(first["options"]["hints"], false);
  EXPECT_EQ(first["options"]["hints_done"], nlohmann::json::array({"truck"}));
  EXPECT_EQ(first["options"]["large_text"], true);
  const std::string recording = read(rec);
  for (const char* line : {"option hints 0\n", "option hints_done truck\n",
                           "option difficulty recruit\n", "option large_text 1\n"})
    EXPECT_NE(recording.find(line), std::string::npos) << line << " in " << recording;

  const std::string theirs = "[options]\ndifficulty = standard\nhints = 1\n";
  fs::create_directories(dir / "other");
  write("other/options.ini", theirs);
  ASSERT_EQ(run("--headless --data-dir " + (dir / "other").string() + " --frames 40 --script " +
                rec.string() + " --dump " + dump2.string())
                .status,
            0);
  EXPECT_EQ(nlohmann::json::parse(read(dump2)), first);
  EXPECT_EQ(read(dir / "other" / "options.ini"), theirs);

  // A setting the game has not got is refused with its line.
  const fs::path bad = write("bad.txt", "seed 1\noption difficulty hard\noption level 5\n");
  const Outcome r = run(headless("--frames 5 --script " + bad.string()));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("line 3: unknown option 'level'"), std::string::npos) << r.err;
}

// A session with the hints up, drawn offscreen: the hint's words, its state and the hints done
// on the way replay the same from a folder whose options.ini says otherwise.
TEST_F(Executable, ARecordingWithTheHintsReplaysToTheSameDump) {
  write("data/options.ini", "[options]\nhints = 1\nhints_done = drive\n");
  write("data/savedata.ini", "[save1]\nbody = 2\nturret = 1\nstat0 = 30\nstat1 = 3\nstat6 = 1\n");
  // The player turns the turret under the briefing: the cannon's hint shows after it.
  const fs::path script = write("play.txt", "0 press Shift\n40 down Right\n50 up Right\n");
  const fs::path rec = dir / "rec.txt", dump1 = dir / "first.json", dump2 = dir / "second.json";
  const std::string common = "--offscreen --software --frames 170 --seed 8 ";
  ASSERT_EQ(run("--data-dir " + (dir / "data").string() + " " + common + "--scene rLvl1 --script " +
                script.string() + " --record " + rec.string() + " --dump " + dump1.string())
                .status,
            0);
  const auto first = nlohmann::json::parse(read(dump1));
  EXPECT_EQ(first["options"]["hints_done"], nlohmann::json::array({"drive", "turret"}));
  bool worded = false;
  for (const auto& t : first["texts"]) worded = worded || t["text"] == "Fire the cannon with Space";
  EXPECT_TRUE(worded) << "the cannon's hint is up in the keyboard's words";
  EXPECT_NE(read(rec).find("option hints_done drive\n"), std::string::npos) << read(rec);

  fs::create_directories(dir / "other");
  write("other/options.ini", "[options]\nhints = 0\n");
  ASSERT_EQ(run("--data-dir " + (dir / "other").string() + " " + common + "--script " +
                rec.string() + " --dump " + dump2.string())
                .status,
            0);
  EXPECT_TRUE(nlohmann::json::parse(read(dump2)) == first) << "the replay's dump differs";
}

TEST_F(Executable, AFocusLossIsRecordedAndReplayed) {
  const fs::path script = write("focus.txt", "3 focus lost\n6 focus gained\n");
  const fs::path rec = dir / "rec.txt";
  ASSERT_EQ(run(headless("--seed 4 --frames 10 --script " + script.string() + " --record " +
                         rec.string()))
                .status,
            0);
  const std::string recorded = read(rec);
  // The lines come back with the same frames and words as in the input script.
  EXPECT_NE(recorded.find("3 focus lost\n"), std::string::npos) << recorded;
  EXPECT_NE(recorded.find("6 focus gained\n"), std::string::npos) << recorded;
}

// The GUI's width is part of what a session played: headless plays at 1280 unless told, a
// recording carries the width and each change of it, and replays to the same state in a
// window of another shape.
TEST_F(Executable, TheGuiWidthIsRecordedAndReplayedWhateverTheWindow) {
  auto view_of = [&](const fs::path& dump) { return nlohmann::json::parse(read(dump))["view"]; };
  const fs::path plain = dir / "plain.json";
  ASSERT_EQ(run(headless("--seed 5 --scene rLvl1 --frames 3 --dump " + plain.string())).status, 0);
  EXPECT_EQ(view_of(plain)["gui_width"], 1280);
  EXPECT_EQ(view_of(plain)["w"], 1280);
  const fs::path script = write("turn.txt", "0 down W\n40 width 960\n");
  const fs::path rec = dir / "rec.txt", dump1 = dir / "first.json", dump2 = dir / "second.json",
                 dump3 = dir / "third.json";
  const std::string common = "--scene rLvl1 --frames 80 ";
  ASSERT_EQ(run(headless(common + "--seed 7 --view-width 1560 --script " + script.string() +
                         " --record " + rec.string() + " --dump " + dump1.string()))
                .status,
            0);
  const std::string recorded = read(rec);
  EXPECT_NE(recorded.find("0 width 1560\n"), std::string::npos) << recorded;
  EXPECT_NE(recorded.find("40 width 960\n"), std::string::npos) << recorded;
  EXPECT_EQ(view_of(dump1)["gui_width"], 960);
  EXPECT_EQ(view_of(dump1)["w"], 960);
  fs::remove_all(dir / "data");
  fs::create_directories(dir / "data");
  ASSERT_EQ(run(headless(common + "--script " + rec.string() + " --dump " + dump2.string())).status,
            0);
  EXPECT_TRUE(nlohmann::json::parse(read(dump1)) == nlohmann::json::parse(read(dump2)));
  // In a 16:9 window, offscreen, the replay keeps its own widths. (A window may lose focus
  // as it opens; the battle must not pause for it.)
  fs::create_directories(dir / "shown");
  write("shown/options.ini", "[options]\npause_on_focus_loss = 0\n");
  const Outcome shown = run("--offscreen --data-dir " + (dir / "shown").string() + " " + common +
                            "--script " + rec.string() + " --dump " + dump3.string());
  ASSERT_EQ(shown.status, 0) << shown.err;
  auto first = nlohmann::json::parse(read(dump1)), third = nlohmann::json::parse(read(dump3));
  // The window's own options, and the texts it drew (a headless run draws none).
  for (auto* doc : {&first, &third}) {
    doc->erase("options");
    doc->erase("texts");
  }
  EXPECT_TRUE(first == third);
  for (const char* bad : {"959", "1681", "wide"})
    EXPECT_EQ(run(headless(std::string("--frames 1 --view-width ") + bad)).status, 2) << bad;
}

// A lost run's counts are the game's state: the dump shows them, and its replay reaches them.
TEST_F(Executable, ALostRunShowsItsCountsInTheDumpAndItsReplayReachesThem) {
  // Little armor, few funds: the tank is lost on the road, short of funds.
  write("data/savedata.ini",
        "[save1]\nbody = 1\nturret = 1\nstat0 = 3\nstat1 = 4\nstat3 = 2\nstat4 = 8\n"
        "stat5 = 30\nstat6 = 1\nwarfunds = 40\n");
  const fs::path script = write("lose.txt", "seed 7\n0 down W\n20 press T\n30 down M\n40 up M\n");
  const fs::path rec = dir / "rec.txt", dump1 = dir / "first.json", dump2 = dir / "second.json";
  const std::string common = "--scene rLvl1 --frames 1500 ";
  ASSERT_EQ(run(headless(common + "--script " + script.string() + " --record " + rec.string() +
                         " --dump " + dump1.string()))
                .status,
            0);
  const auto doc = nlohmann::json::parse(read(dump1));
  const auto& counts = doc["campaign"]["this_run"];
  EXPECT_EQ(counts["trucks_called"], 1);
  EXPECT_GE(counts["mg_shots"].get<double>(), 1);
  EXPECT_GT(counts["armor_lost"].get<double>(), 0);
  EXPECT_EQ(counts["destroyed"], 0);
  const auto banner = std::find_if(doc["entities"].begin(), doc["entities"].end(),
                                   [](const auto& e) { return e["kind"] == "oGameOver"; });
  ASSERT_NE(banner, doc["entities"].end());
  EXPECT_TRUE((*banner)["fields"].contains("tip"));
  fs::remove_all(dir / "data");
  ASSERT_EQ(run(headless(common + "--script " + rec.string() + " --dump " + dump2.string())).status,
            0);
  EXPECT_EQ(nlohmann::json::parse(read(dump2)), doc);
}

TEST_F(Executable, VersionAndHelp) {
  // Neither call gives a frame count, so each must finish by itself within the time limit in
  // run().
  EXPECT_EQ(run("--version").status, 0);
  EXPECT_EQ(run("--help").status, 0);
}

// The input scripts that the web build's tests play in a browser, played here on the desktop:
// both must end in the same place.
TEST_F(Executable, TheSharedScriptsReachABattleAndSaveFromIt) {
  const fs::path dump = dir / "dump.json";
  const std::string scripts = SF_SCRIPTS;
  ASSERT_EQ(
      run(headless("--frames 60 --script " + scripts + "/reach_battle.txt --dump " + dump.string()))
          .status,
      0);
  auto doc = nlohmann::json::parse(read(dump));
  EXPECT_EQ(doc["scene"], "rLvl1");
  EXPECT_EQ(doc["campaign"]["body"], 1);
  EXPECT_EQ(doc["campaign"]["turret"], 1);

  ASSERT_EQ(run(headless("--frames 200 --script " + scripts + "/fire_and_save.txt --dump " +
                         dump.string()))
                .status,
            0);
  doc = nlohmann::json::parse(read(dump));
  EXPECT_EQ(doc["scene"], "rTitle");
  const std::string save = read(dir / "data" / "savedata.ini");
  EXPECT_NE(save.find("body = 1"), std::string::npos) << save;
  // Two rounds fewer than 120, so the shots fired in the battle are still counted after the return
  // to the title.
  EXPECT_EQ(doc["campaign"]["ammo"], 120 - 2);
  // The title reads the save back: what it shows is what was written.
  const fs::path after = dir / "after.json";
  ASSERT_EQ(run(headless("--frames 2 --dump " + after.string())).status, 0);
  // The whole campaign is compared, so a value that is dumped but lost between writing and reading
  // the save would fail here.
  EXPECT_EQ(nlohmann::json::parse(read(after))["campaign"], doc["campaign"]);
}

TEST_F(Executable, EmptyNamesAreRefused) {
  for (const char* option : {"--data-dir", "--dump", "--record", "--screenshot"}) {
    const Outcome r = run(std::string("--headless --frames 2 ") + option + " ''");
    EXPECT_EQ(r.status, 2) << option << ": " << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find(option), std::string::npos) << r.err;
  }
}

TEST_F(Executable, AnOutputThatCannotBeWrittenSaysSoAndFails) {
  struct Case {
    std::string args, said;
  };
  const std::vector<Case> cases{
      {headless("--frames 5 --record /dev/full"), "cannot write the recording /dev/full"},
      {headless("--frames 5 --dump /dev/full"), "cannot write the dump /dev/full"},
      {"--offscreen --data-dir " + (dir / "data").string() + " --frames 3 --screenshot /dev/full",
       "cannot write the screenshot /dev/full"},
      {headless("--frames 5 --record " + (dir / "no_folder" / "rec.txt").string()),
       "cannot write the recording"},
  };
  for (const Case& c : cases) {
    const Outcome r = run(c.args);
    EXPECT_EQ(r.status, 1) << c.args;
    EXPECT_NE(r.err.find(c.said), std::string::npos) << c.args << ": " << r.err;
  }
}

TEST_F(Executable, AScriptMustBeAFileOfBoundedSize) {
  const fs::path fifo = dir / "script.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Larger than any recording, made without writing it: a hole of that size.
  const fs::path huge = dir / "huge.txt";
  {
    std::ofstream(huge) << "0 press W\n";
    fs::resize_file(huge, 64u << 20);
  }
  for (const fs::path& script : {fs::path("/dev/zero"), fifo, huge}) {
    const Outcome r = run(headless("--frames 2 --script " + script.string()));
    EXPECT_EQ(r.status, 1) << script;
    EXPECT_NE(r.err.find("cannot read script " + script.string()), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

TEST_F(Executable, AFolderWhoseLockCannotBeTakenPlaysOnWithoutSaving) {
  const std::string before = "[save1]\nbody = 1\nstat0 = 24\nstat1 = 4\nwarfunds = 640\n";
  write("data/savedata.ini", before);
  write("elsewhere.lock", "");
  fs::create_symlink(dir / "elsewhere.lock", dir / "data" / "steelfront.lock");
  const fs::path script = write("r.txt", "5 press R\n");
  const Outcome r = run(headless("--scene rLvl1 --frames 20 --script " + script.string()));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err.find("steelfront: cannot lock " + (dir / "data" / "steelfront.lock").string()),
            0u)
      << r.err;
  EXPECT_NE(r.err.find("; progress of this copy will not be saved\n"), std::string::npos) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  EXPECT_EQ(read(dir / "data" / "savedata.ini"), before);
}

TEST_F(Executable, OnlyTheLeftoversOfTheGamesOwnFilesAreSweptAtStart) {
  write("data/thesis.tex.tmp-backup", "chapter one");
  write("data/thesis.tex.tmp-Ab12Cd", "chapter two");
  write("data/leaderboard.ini.tmp-Ab12Cd", "[board]\n");
  ASSERT_EQ(run(headless("--frames 2")).status, 0);
  EXPECT_EQ(read(dir / "data" / "thesis.tex.tmp-backup"), "chapter one");
  EXPECT_EQ(read(dir / "data" / "thesis.tex.tmp-Ab12Cd"), "chapter two");
  EXPECT_FALSE(fs::exists(dir / "data" / "leaderboard.ini.tmp-Ab12Cd"));
}
