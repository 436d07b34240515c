// INI storage: exact reals, strings, defaults, atomic commits and damaged files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/storage.hpp"

namespace fs = std::filesystem;

namespace {
struct StorageFixture : ::testing::Test {
  fs::path dir;
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("sf_storage_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  void write_raw(const std::string& name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
  }
};
}  // namespace

TEST_F(StorageFixture, RealsAndStringsReadBackExactly) {
  eng::Storage store(dir);
  const std::vector<double> reals{21.5, 0.1 + 0.2, 1e15, 3.14159265358979, 1e-7, 1e60, -4.75};
  {
    auto ini = store.open("savedata.ini");
    for (std::size_t i = 0; i < reals.size(); ++i) ini.write_real("save1", "r" + std::to_string(i), reals[i]);
    ini.write_string("save1", "bodytype", "AB");
    ASSERT_TRUE(ini.close());
  }
  auto ini = store.open("savedata.ini");
  for (std::size_t i = 0; i < reals.size(); ++i)
    EXPECT_EQ(ini.read_real("save1", "r" + std::to_string(i), -1), reals[i]);
  EXPECT_EQ(ini.read_string("save1", "bodytype", "None"), "AB");
  EXPECT_EQ(ini.read_string("save1", "turrettype", "None"), "None");
  EXPECT_EQ(ini.read_real("save1", "missing", 100), 100);
}

TEST_F(StorageFixture, ValuesThatAreNotFiniteNumbersReadAsTheDefault) {
  write_raw("savedata.ini",
            "[save1]\nfunds=abc\nstars=12x\nammo=nan\nfuel=inf\nlevel= 7 \nspins=+3\nempty=\n");
  auto ini = eng::Storage(dir).open("savedata.ini");
  EXPECT_EQ(ini.read_real("save1", "funds", 5), 5);
  EXPECT_EQ(ini.read_real("save1", "stars", 5), 5);
  EXPECT_EQ(ini.read_real("save1", "ammo", 5), 5);
  EXPECT_EQ(ini.read_real("save1", "fuel", 5), 5);
  EXPECT_EQ(ini.read_real("save1", "empty", 5), 5);
  EXPECT_EQ(ini.read_real("save1", "level", 5), 7);
  EXPECT_EQ(ini.read_real("save1", "spins", 5), 3);
}

TEST_F(StorageFixture, AGarbageFileReadsAsMissingAndIsReplacedByTheNextCommit) {
  write_raw("savedata.ini", std::string("\x89PNG\0\0\x1a garbage [save1] funds=9", 26));
  eng::Storage store(dir);
  {
    auto ini = store.open("savedata.ini");
    EXPECT_EQ(ini.read_real("save1", "funds", 1), 1);
    ini.write_real("save1", "funds", 250);
    ASSERT_TRUE(ini.close());
  }
  EXPECT_EQ(store.open("savedata.ini").read_real("save1", "funds", 1), 250);
}

TEST_F(StorageFixture, ACommitInterruptedBeforeTheRenameLeavesTheOldSave) {
  eng::Storage store(dir);
  {
    auto ini = store.open("savedata.ini");
    ini.write_real("save1", "level", 3);
    ASSERT_TRUE(ini.close());
  }
  // What a crash between writing the new file and renaming it leaves behind.
  write_raw("savedata.ini.tmp", "[save1]\nlevel=4\nfun");
  EXPECT_EQ(store.open("savedata.ini").read_real("save1", "level", 0), 3);
  {
    auto ini = store.open("savedata.ini");
    ini.write_real("save1", "level", 5);
    ASSERT_TRUE(ini.close());
  }
  EXPECT_EQ(store.open("savedata.ini").read_real("save1", "level", 0), 5);
  EXPECT_FALSE(fs::exists(dir / "savedata.ini.tmp"));
}

TEST_F(StorageFixture, AFailedCommitSaysSoAndKeepsTheOldFile) {
  eng::Storage store(dir);
  {
    auto ini = store.open("savedata.ini");
    ini.write_real("save1", "level", 3);
    ASSERT_TRUE(ini.close());
  }
  fs::create_directories(dir / "savedata.ini.tmp");  // nothing can be written there
  auto ini = store.open("savedata.ini");
  ini.write_real("save1", "level", 9);
  EXPECT_FALSE(ini.close());
  fs::remove_all(dir / "savedata.ini.tmp");
  EXPECT_EQ(store.open("savedata.ini").read_real("save1", "level", 0), 3);
}

TEST_F(StorageFixture, NamesArePlainFileNames) {
  eng::Storage store(dir);
  for (const char* bad : {"../x.ini", "a/b.ini", "", "..", "/etc/passwd"})
    EXPECT_THROW((void)store.open(bad), std::logic_error) << bad;
}
