// The commit listener: told once per commit that landed, with the file, and never for one that
// failed (a browser must not copy out a save that was never written).
#include "engine/commit_listener.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../temp_path.hpp"
#include "engine/storage.hpp"

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> g_told;
void remember(const fs::path& p) { g_told.push_back(p); }

struct CommitListenerFixture : ::testing::Test {
  fs::path dir = test::test_temp_path("commit");
  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir);
    g_told.clear();
    eng::set_commit_listener(&remember);
  }
  void TearDown() override {
    eng::set_commit_listener(nullptr);
    fs::remove_all(dir);
  }
};

TEST_F(CommitListenerFixture, ToldOncePerCommitThatLanded) {
  eng::Storage store(dir);
  auto ini = store.open("savedata.ini");
  ini.write_real("save1", "level", 2);
  ASSERT_TRUE(ini.close());
  ASSERT_TRUE(ini.close());
  ASSERT_EQ(g_told.size(), 2u);
  EXPECT_EQ(g_told[0], dir / "savedata.ini");
  EXPECT_TRUE(fs::exists(g_told[0]));  // the file is in place when the listener hears of it
}

TEST_F(CommitListenerFixture, NotToldOfAFailedCommit) {
  std::ofstream(dir / "not_a_folder") << "x";
  eng::Storage store(dir / "not_a_folder");
  auto ini = store.open("savedata.ini");
  ini.write_real("save1", "level", 2);
  EXPECT_FALSE(ini.close());
  EXPECT_TRUE(g_told.empty());
}

}  // namespace
