// The player's own keys and buttons: controls.ini binds each action of the battle to a key
// and a controller button, a key is never left doing two things, and a damaged file starts
// with the defaults and is kept aside.
#include "game/state/controls.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "../quiet_battle.hpp"
#include "game/state/game_state.hpp"

namespace {

using game::Action;
using game::Controls;
namespace key = eng::key;

class ControlsFile : public test::QuietBattle {
 protected:
  void write(const std::string& text) {
    std::ofstream(dir / game::kControlsFile, std::ios::binary) << text;
  }
  std::string read_back() {
    std::ifstream in(dir / game::kControlsFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Shells fired by one press of `code`.
  double shells_spent(int code) {
    const double before = campaign().ammo;
    press(code);
    frames(90);  // past the reload
    return before - campaign().ammo;
  }
};

TEST_F(ControlsFile, ACannonBoundToKFiresOnKAndNoLongerOnSpace) {
  write("[keys]\ncannon = K\n[buttons]\ncannon = x\n");
  game::load_controls(world);
  quiet_battle();
  EXPECT_EQ(shells_spent(key::K), 1);
  EXPECT_EQ(shells_spent(key::Space), 0) << "Space was the cannon's; it is no key of its own now";
  EXPECT_EQ(shells_spent(key::ButtonX), 1);
  EXPECT_EQ(shells_spent(key::ButtonA), 0);
  EXPECT_EQ(state.controls.keys[static_cast<int>(Action::Cannon)], key::K);
}

// Each key and each button does one thing: taking one from another action gives that action
// the old one in exchange.
void expect_each_once(const Controls& c) {
  std::set<int> keys(c.keys.begin(), c.keys.end()), buttons(c.buttons.begin(), c.buttons.end());
  EXPECT_EQ(keys.size(), c.keys.size());
  EXPECT_EQ(buttons.size(), c.buttons.size());
}

TEST(Controls, BindingATakenKeySwapsItWithTheActionThatHadIt) {
  Controls c = game::default_controls();
  expect_each_once(c);
  game::bind_action(c, Action::Cannon, key::W);
  EXPECT_EQ(c.keys[static_cast<int>(Action::Cannon)], key::W);
  EXPECT_EQ(c.keys[static_cast<int>(Action::Forward)], key::Space) << "the swap";
  game::bind_action(c, Action::Pause, key::ButtonA);
  EXPECT_EQ(c.buttons[static_cast<int>(Action::Pause)], key::ButtonA);
  EXPECT_EQ(c.buttons[static_cast<int>(Action::Cannon)], key::ButtonStart);
  EXPECT_EQ(c.keys[static_cast<int>(Action::Pause)], key::P) << "a button leaves the keys be";
  game::bind_action(c, Action::Hatch, key::K);  // a free key: nothing else moves
  EXPECT_EQ(c.keys[static_cast<int>(Action::Hatch)], key::K);
  expect_each_once(c);
}

TEST_F(ControlsFile, AChangeIsWrittenWholeAndReadBackAsTheSameBindings) {
  Controls c = game::default_controls();
  game::bind_action(c, Action::Grenade, key::Tab);
  game::bind_action(c, Action::Truck, key::ButtonRightShoulder);
  game::change_controls(world, c);
  const std::string text = read_back();
  EXPECT_NE(text.find("grenade = Tab"), std::string::npos) << text;
  EXPECT_NE(text.find("truck = rightshoulder"), std::string::npos) << text;
  EXPECT_NE(text.find("cannon = a"), std::string::npos) << text;
  EXPECT_EQ(game::read_controls(state.storage).controls, c);
  EXPECT_FALSE(game::read_controls(state.storage).damaged);
}

TEST_F(ControlsFile, ADamagedFileStartsWithTheDefaultsWhereItIsDamagedAndIsKeptAside) {
  const std::string damaged =
      "[keys]\nforward = Up\ncannon = NoSuchKey\nhatch = Up\n[buttons]\nmachine_gun = b9\n";
  write(damaged);
  testing::internal::CaptureStderr();
  game::load_controls(world);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("controls.ini"), std::string::npos) << said;
  const Controls& c = state.controls;
  EXPECT_EQ(c.keys[static_cast<int>(Action::Forward)], key::Up) << "what could be read is kept";
  EXPECT_EQ(c.keys[static_cast<int>(Action::Cannon)], key::Space);
  EXPECT_EQ(c.keys[static_cast<int>(Action::Hatch)], key::O) << "Up was taken by the line above";
  EXPECT_EQ(c.buttons[static_cast<int>(Action::MachineGun)], key::ButtonB);
  expect_each_once(c);
  std::ifstream aside(dir / "controls.ini.damaged", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), damaged);
  EXPECT_FALSE(game::read_controls(state.storage).damaged) << "written afresh";
  // Told once: the next start-up finds nothing wrong.
  testing::internal::CaptureStderr();
  game::load_controls(world);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(ControlsFile, AMissingFileIsTheDefaultsAndNothingIsSaid) {
  testing::internal::CaptureStderr();
  game::load_controls(world);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(state.controls, game::default_controls());
  EXPECT_FALSE(std::filesystem::exists(dir / game::kControlsFile)) << "nothing to write yet";
}

}  // namespace
