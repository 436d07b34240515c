// Save points when the disk refuses the save: the campaign of the run stays the truth across
// restarts until a save succeeds, and the player is told once per run of failures.
#include <filesystem>
#include <fstream>

#include "../game_fixture.hpp"
#include "engine/keys.hpp"

namespace fs = std::filesystem;
namespace key = eng::key;

namespace {

constexpr const char* kNotice = "Progress could not be saved";

class Saving : public test::GameFixture {
 protected:
  fs::path away = dir.string() + "_away";
  void TearDown() override {
    fs::remove_all(away);
    GameFixture::TearDown();
  }
  // The data folder gone and a file in its place: every save fails until it is back.
  void break_the_folder() {
    fs::rename(dir, away);
    std::ofstream(dir) << "not a folder";
  }
  void mend_the_folder() {
    fs::remove(dir);
    fs::rename(away, dir);
  }
  // In battle, R saves and restarts; start-up then reads the save back.
  void save_and_restart_from_battle() {
    world.enter_scene_now("rLvl1");
    world.input().key_down(key::R);
    frames(1);
    world.input().key_up(key::R);
    frames(1);
    ASSERT_EQ(world.scene().name, "rTitle");
  }
  bool notice_shown() { return texts().contains(kNotice); }
  double funds_on_disk() {
    game::Campaign c;
    game::campaign_load(c, eng::Storage(dir));
    return c.funds;
  }
};

}  // namespace

TEST_F(Saving, AFailedSaveIsNotUndoneByARestartAndIsToldOncePerRunOfFailures) {
  std::ofstream(dir / "savedata.ini")
      << "[save1]\nwarfunds = 500\nbody = 1\nstat0 = 24\nstat1 = 4\n";
  world.start();
  ASSERT_EQ(campaign().funds, 500);
  frames(1);
  EXPECT_FALSE(notice_shown());

  break_the_folder();
  campaign().funds = 777;  // bought in this run
  save_and_restart_from_battle();
  EXPECT_EQ(campaign().funds, 777);  // not the 500 still on disk
  EXPECT_TRUE(notice_shown());
  frames(game::kSaveNoticeFrames);
  EXPECT_FALSE(notice_shown());

  // A second failure of the same run says nothing new; the progress still holds.
  campaign().funds = 800;
  save_and_restart_from_battle();
  EXPECT_EQ(campaign().funds, 800);
  EXPECT_FALSE(notice_shown());

  // The next save that works writes this run's campaign, and ends the run of failures.
  mend_the_folder();
  EXPECT_EQ(funds_on_disk(), 500);
  save_and_restart_from_battle();
  EXPECT_EQ(funds_on_disk(), 800);
  EXPECT_FALSE(notice_shown());
  break_the_folder();
  save_and_restart_from_battle();
  EXPECT_TRUE(notice_shown());
  EXPECT_EQ(campaign().funds, 800);
  mend_the_folder();
}
