// The campaign's save file: defaults, the keys written and read, exact reals, and damaged,
// hand-edited or unreadable saves.
#include "game/state/save_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../../temp_path.hpp"

namespace fs = std::filesystem;

namespace {
struct SaveFixture : ::testing::Test {
  fs::path dir;
  eng::Storage storage{""};
  // Clearing the folder before making it keeps the leftovers of a run that broke off from being
  // read as a save. The Storage is assigned last, once the folder it works in exists.
  void SetUp() override {
    dir = test::test_temp_path("save");
    fs::remove_all(dir);
    fs::create_directories(dir);
    storage = eng::Storage(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  // Reads the raw text past the loader, so that key order and the absence of a key can be checked.
  // A file that cannot be opened gives an empty string.
  std::string file_text() {
    std::ifstream in(dir / "savedata.ini");
    return {std::istreambuf_iterator<char>(in), {}};
  }
};
}  // namespace

TEST_F(SaveFixture, FirstLaunchTakesTheFreshInstallValues) {
  game::Campaign c;
  c.funds = 1;
  c.score = 99;
  c.stat[game::Stat::TurretRotation] = 4;
  game::campaign_load(c, storage);
  const game::Campaign fresh;
  EXPECT_EQ(c.funds, 100);
  EXPECT_EQ(c.stars, 0);
  EXPECT_EQ(c.spins, 2);
  EXPECT_EQ(c.ammo, 120);
  EXPECT_EQ(c.mgrnds, 350);
  EXPECT_EQ(c.level, 0);
  EXPECT_EQ(c.trucks, 3);
  EXPECT_EQ(c.fuel, 100);
  EXPECT_EQ(c.hiscore, 5000);
  EXPECT_EQ(c.body, 0);
  EXPECT_EQ(c.turret, 0);
  EXPECT_EQ(game::classes_text(c.bodytype), "None");
  EXPECT_EQ(game::classes_text(c.turrettype), "None");
  EXPECT_EQ(c.stat, fresh.stat);
  EXPECT_EQ(c.score, 0);
  EXPECT_EQ(c.enemies, 0);
}

TEST_F(SaveFixture, RoundTripKeepsEverythingButFuelAndTheTally) {
  game::Campaign c;
  c.funds = 1234.5;
  c.stars = 7;
  c.spins = 0;
  c.ammo = 3;
  c.mgrnds = 0.1 + 0.2;
  c.level = 12;
  c.trucks = 1;
  c.hiscore = 98765;
  c.enemies = 7;
  c.fuel = 12;
  c.body = 14;
  c.turret = 19;
  c.bodytype = game::kClassBC;
  c.turrettype = game::kClassC;
  c.stat = {21.5, 2.5, 3, 1.5, 12, 45, 2};
  c.score = 400;
  ASSERT_TRUE(game::campaign_save(c, storage));
  game::Campaign back;
  back.fuel = 1;
  game::campaign_load(back, storage);
  EXPECT_EQ(back.funds, 1234.5);
  EXPECT_EQ(back.mgrnds, 0.1 + 0.2);
  EXPECT_EQ(back.stat, c.stat);  // armor 21.5 survives exactly
  EXPECT_EQ(game::classes_text(back.bodytype), "BC");
  EXPECT_EQ(game::classes_text(back.turrettype), "C");
  EXPECT_EQ(back.level, 12);
  EXPECT_EQ(back.hiscore, 98765);
  EXPECT_EQ(back.fuel, 100);   // never written
  EXPECT_EQ(back.enemies, 0);  // written, never read
  EXPECT_EQ(back.score, 0);
  // The file holds the twenty written keys in their order.
  const std::string text = file_text();
  std::vector<std::size_t> at;
  for (const char* key :
       {"hiscore", "warfunds", "stars", "spins",    "ammo",   "mgrounds",  "level",
        "enemies", "trucks",   "stat0", "stat1",    "stat2",  "stat3",     "stat4",
        "stat5",   "stat6",    "body",  "bodytype", "turret", "turrettype"}) {
    at.push_back(text.find(std::string("\n") + key + " ="));
    EXPECT_NE(at.back(), std::string::npos) << key;
  }
  EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
  EXPECT_EQ(text.find("fuel"), std::string::npos);
  // The part ids as whole numbers and the class letters as letters, as the file has always
  // held them.
  for (const char* line :
       {"\nbody = 14\n", "\nbodytype = BC\n", "\nturret = 19\n", "\nturrettype = C\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
}

// A hand-edited save's part id loses its fraction, and letters that are not a part's read as
// none; the next save writes what was read.
TEST_F(SaveFixture, HandEditedPartsReadAsTheGameCanUseThem) {
  std::ofstream(dir / "savedata.ini")
      << "[save1]\nbody = 2.5\nbodytype = Scout\nturret = 1e300\nturrettype = CB\n";
  game::Campaign c;
  game::campaign_load(c, storage);
  EXPECT_EQ(c.body, 2);
  EXPECT_TRUE(c.bodytype.none());
  EXPECT_EQ(c.turret, 0);
  EXPECT_EQ(c.turrettype, game::kClassBC);
  ASSERT_TRUE(game::campaign_save(c, storage));
  const std::string text = file_text();
  for (const char* line :
       {"\nbody = 2\n", "\nbodytype = None\n", "\nturret = 0\n", "\nturrettype = BC\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line << " in " << text;
}

TEST_F(SaveFixture, AFuelKeyFromElsewhereIsRestoredEveryTime) {
  std::ofstream(dir / "savedata.ini") << "[save1]\nfuel=12\nenemies=7\n";
  game::Campaign c;
  game::campaign_load(c, storage);
  EXPECT_EQ(c.fuel, 12);
  EXPECT_EQ(c.enemies, 0);
  // Saving with 80 in the tank leaves the hand-written fuel line as it was, so the next load gives
  // 12 again.
  c.fuel = 80;
  ASSERT_TRUE(game::campaign_save(c, storage));
  game::campaign_load(c, storage);
  EXPECT_EQ(c.fuel, 12);
}

TEST_F(SaveFixture, ADamagedFileReadsAsAFreshInstall) {
  std::ofstream(dir / "savedata.ini", std::ios::binary)
      << std::string("[save1]\nwarfunds=\0\xff\x01", 13);
  game::Campaign c;
  // Five differs from the fresh 100, so the load has to put the field back itself.
  c.funds = 5;
  game::campaign_load(c, storage);
  EXPECT_EQ(c.funds, 100);
  EXPECT_EQ(c.hiscore, 5000);
}

TEST_F(SaveFixture, DamagedOrHandEditedSavesKeepTheirProgress) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  const std::string good = "[save1]\nlevel = 12\nwarfunds = 9999\nbodytype = BC\n";
  const std::vector<Case> cases{
      {"zero bytes after the file, as a power cut leaves", good + std::string(8192, '\0')},
      {"zero bytes in the middle",
       "[save1]\nlevel = 12\n" + std::string(100, '\0') + "warfunds = 9999\nbodytype = BC\n"},
      {"quoted values", "[save1]\nlevel = \"12\"\nwarfunds=\"9999\"\nbodytype = \"BC\"\n"},
      {"comments after the values",
       "[save1]\nlevel = 12 ; won so far\nwarfunds = 9999 # my money\nbodytype = BC ; letters\n"},
  };
  for (const Case& c : cases) {
    std::ofstream(dir / "savedata.ini", std::ios::binary | std::ios::trunc) << c.bytes;
    game::Campaign loaded;
    game::campaign_load(loaded, storage);
    EXPECT_EQ(loaded.level, 12) << c.what;
    EXPECT_EQ(loaded.funds, 9999) << c.what;
    EXPECT_EQ(game::classes_text(loaded.bodytype), "BC") << c.what;
    // The next save point writes the progress back, not a fresh install.
    ASSERT_TRUE(game::campaign_save(loaded, storage)) << c.what;
    game::Campaign again;
    game::campaign_load(again, eng::Storage(dir));
    EXPECT_EQ(again.level, 12) << c.what;
    EXPECT_EQ(again.funds, 9999) << c.what;
  }
}

TEST_F(SaveFixture, CountersAreReadIntoWhatPlayCanReach) {
  std::ofstream(dir / "savedata.ini")
      << "[save1]\ntrucks = 908397\nwarfunds = 1e300\nstars = -5\nspins = 1e9\nammo = 1e12\n"
         "mgrounds = -0.5\nfuel = 1e200\nlevel = 1e300\nhiscore = 1e300\nstat0 = 1e300\n";
  game::Campaign c;
  game::campaign_load(c, storage);
  EXPECT_EQ(c.trucks, 999);
  EXPECT_EQ(c.spins, 999);
  EXPECT_EQ(c.funds, 1e9);
  EXPECT_EQ(c.stars, 0);
  EXPECT_EQ(c.ammo, 1e5);
  EXPECT_EQ(c.mgrnds, 0);
  EXPECT_EQ(c.fuel, 1e6);
  // What no screen spends is kept as it is: the rules bring the stats into range where they
  // use them.
  EXPECT_EQ(c.level, 1e300);
  EXPECT_EQ(c.hiscore, 1e300);
  EXPECT_EQ(c.stat[game::Stat::Armor], 1e300);
  // Within the bounds nothing changes.
  std::ofstream(dir / "savedata.ini", std::ios::trunc)
      << "[save1]\ntrucks = 998.5\nwarfunds = 123456789\nspins = 0\n";
  game::campaign_load(c, storage);
  EXPECT_EQ(c.trucks, 998.5);
  EXPECT_EQ(c.funds, 123456789);
  EXPECT_EQ(c.spins, 0);
}

TEST_F(SaveFixture, ASaveThatCannotBeReadStartsFreshAndIsKeptAside) {
  // A folder where the file should be: it cannot be read, and must not be lost.
  fs::create_directories(dir / "savedata.ini");
  // The inner file marks the folder, so that it can be recognised under its later name.
  std::ofstream(dir / "savedata.ini" / "level12.ini") << "[save1]\nlevel = 12\n";
  game::Campaign c;
  c.level = 5;
  game::campaign_load(c, storage);
  EXPECT_EQ(c.level, 0);
  EXPECT_EQ(c.funds, 100);
  c.funds = 150;
  ASSERT_TRUE(game::campaign_save(c, storage));
  // By now the save has had to free the name savedata.ini. Exactly one entry with the set-aside
  // prefix must still hold the inner file, so the old content was moved whole.
  int kept = 0;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().rfind("savedata.ini.unreadable-", 0) == 0)
      kept += fs::exists(e.path() / "level12.ini") ? 1 : 0;
  EXPECT_EQ(kept, 1);
  game::Campaign back;
  game::campaign_load(back, eng::Storage(dir));
  EXPECT_EQ(back.funds, 150);
}

TEST(ScoreAward, TheHighScoreFollowsFromTheBoundary) {
  struct Case {
    double score, hiscore, points, score_after, hiscore_after;
  };
  const std::vector<Case> cases{
      {0, 5000, 10, 10, 5000},       // below
      {4990, 5000, 10, 5000, 5000},  // landing exactly on it sets it (to the same value)
      {4990, 5000, 20, 5010, 5010},  // past it
      {5150, 5000, 10, 5160, 5160},  // a bonus put the score above: the next award catches up
  };
  // The points go in first and the sum is then held against the high score: 4990 + 20 gives 5010,
  // which passes 5000 and becomes the high score, while 0 + 10 leaves it alone.
  for (const auto& k : cases) {
    game::Campaign c;
    c.score = k.score;
    c.hiscore = k.hiscore;
    game::score_award(c, k.points);
    EXPECT_EQ(c.score, k.score_after);
    EXPECT_EQ(c.hiscore, k.hiscore_after);
  }
}
