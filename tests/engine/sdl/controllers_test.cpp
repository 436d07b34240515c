// Controllers as SDL sees them, through SDL's own virtual joysticks: plugged in and out while
// the game runs, mapped by gamecontrollerdb.txt in the assets and in the player's data folder,
// or by SDL_GAMECONTROLLERCONFIG.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/sdl/controller_mappings.hpp"
#include "engine/sdl/event_pump.hpp"
#include "engine/sdl/sdl_platform.hpp"
#include "engine/sdl/sdl_session.hpp"
#include "test_assets.hpp"
#include "virtual_pad.hpp"

namespace {

using namespace eng;
namespace fs = std::filesystem;
using test::VirtualPad;
using Layout = test::VirtualPad::Layout;

// A mapping's line for a pad: its buttons and axes in SDL's order, but for the two buttons of
// `swapped`, which trade places.
std::string mapping(const std::string& guid, const char* name,
                    std::pair<SDL_GameControllerButton, SDL_GameControllerButton> swapped = {},
                    const char* platform = SDL_GetPlatform()) {
  std::string line = guid + "," + name + ",";
  for (int b = SDL_CONTROLLER_BUTTON_A; b <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT; ++b) {
    int from = b;
    if (swapped.first != swapped.second) {
      if (b == swapped.first) from = swapped.second;
      if (b == swapped.second) from = swapped.first;
    }
    line += std::string(
                SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(b))) +
            ":b" + std::to_string(from) + ",";
  }
  for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a)
    line +=
        std::string(SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(a))) +
        ":a" + std::to_string(a) + ",";
  return line + "platform:" + platform + ",\n";
}

// What the game said of the controllers, line by line.
std::vector<std::string> controller_lines(const std::string& stderr_text) {
  std::vector<std::string> lines;
  std::istringstream in(stderr_text);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("controllers: ", 0) == 0) lines.push_back(line);
  return lines;
}

constexpr std::pair kAB{SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B};
constexpr std::pair kXY{SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y};

class Controllers : public ::testing::Test {
 protected:
  Controllers() {
    fs::remove_all(data);
    fs::create_directories(data);
  }
  ~Controllers() override {
    pad.unplug();
    pump.reset();
    session.reset();
    fs::remove_all(data);
  }
  // The game's SDL session on the assets and the data folder, and its event pump.
  void start() {
    sdl::Options o = test::offscreen_options(assets.dir);
    o.data_dir = data;
    session = std::make_unique<sdl::SdlSession>(o);
    pump = std::make_unique<sdl::EventPump>(session->window());
  }
  void stop() {
    pump.reset();
    session.reset();
  }
  // SDL reads the pad and the game takes in what it says, as one frame.
  void frame() {
    (void)pump->pump(input);
    input.latch();
  }
  // Button `index` of the pad, pressed for a frame: the code it arrives as, if any.
  std::optional<int> arrives_as(SDL_GameControllerButton index) {
    pad.hold(index);
    frame();
    std::optional<int> code;
    for (int c = key::kFirstButton; c < key::kFirstButton + key::kButtonCount; ++c)
      if (input.held(c)) code = c;
    pad.release(index);
    frame();
    return code;
  }
  void write(const fs::path& folder, const std::string& text) {
    test::write_file(folder / sdl::kControllerMappingsFile, text);
  }

  test::TestAssets assets{"controllers"};
  fs::path data = test::test_temp_path("controllers_data");
  std::unique_ptr<sdl::SdlSession> session;
  std::unique_ptr<sdl::EventPump> pump;
  Input input;
  VirtualPad pad;
};

TEST_F(Controllers, APadPluggedInWhilePlayingIsReadAndLetsGoWhenUnplugged) {
  start();
  frame();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "plugged in" : "plugged in again");
    pad.plug_in();
    frame();
    pad.hold(SDL_CONTROLLER_BUTTON_A);
    pad.hold(SDL_CONTROLLER_BUTTON_START);
    pad.stick(0, -30000);
    frame();
    EXPECT_TRUE(input.pressed(key::ButtonA));
    EXPECT_TRUE(input.held(key::ButtonStart));
    EXPECT_TRUE(input.held(key::ButtonUp)) << "the stick pushed up holds the d-pad's up";
    EXPECT_TRUE(input.controller_in_use());
    pad.release(SDL_CONTROLLER_BUTTON_A);
    pad.stick(30000, 0);
    frame();
    EXPECT_TRUE(input.released(key::ButtonA));
    EXPECT_FALSE(input.held(key::ButtonUp));
    EXPECT_TRUE(input.held(key::ButtonRight)) << "the stick pushed right";
    pad.unplug();
    frame();
    EXPECT_FALSE(input.held(key::ButtonStart)) << "unplugged, it lets go of its buttons";
    EXPECT_FALSE(input.held(key::ButtonRight)) << "and of its stick";
  }
}

// The pad's button 0 is A to SDL by itself; a mapping that trades A and B makes it B. The
// player's file, read after the assets', replaces their mapping of the pad whole.
TEST_F(Controllers, TheDataFoldersMappingWinsOverTheAssetsOne) {
  const std::string guid = VirtualPad::guid(Layout::Standard);
  start();
  pad.plug_in();
  frame();
  EXPECT_EQ(arrives_as(SDL_CONTROLLER_BUTTON_A), key::ButtonA) << "SDL's own mapping at first";
  pad.unplug();
  stop();

  write(assets.dir, mapping(guid, "Test Pad", kXY));
  start();
  pad.plug_in();
  frame();
  EXPECT_EQ(arrives_as(SDL_CONTROLLER_BUTTON_X), key::ButtonY) << "the assets' mapping";
  EXPECT_EQ(arrives_as(SDL_CONTROLLER_BUTTON_A), key::ButtonA);
  pad.unplug();
  stop();

  write(data, mapping(guid, "Test Pad", kAB));
  start();
  pad.plug_in();
  frame();
  EXPECT_EQ(arrives_as(SDL_CONTROLLER_BUTTON_A), key::ButtonB) << "the player's mapping";
  EXPECT_EQ(arrives_as(SDL_CONTROLLER_BUTTON_B), key::ButtonA);
  EXPECT_EQ(arrives_as(SDL_CONTROLLER_BUTTON_X), key::ButtonX) << "none of the assets' is left";
}

// A joystick SDL does not take for a controller, plugged in before the game starts: the file's
// mapping makes it one, and the game opens it as it opens those SDL announced itself.
TEST_F(Controllers, AJoystickPluggedInBeforeTheStartIsAControllerByTheFile) {
  const std::string guid = VirtualPad::guid(Layout::Bare);
  write(data, mapping(guid, "Test Joystick", kAB));
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
  VirtualPad bare(Layout::Bare);
  bare.plug_in();
  ASSERT_FALSE(SDL_IsGameController(0)) << "no controller to SDL by itself";
  start();
  frame();
  bare.hold(SDL_CONTROLLER_BUTTON_A);
  bare.stick(-30000, 0);
  frame();
  EXPECT_TRUE(input.held(key::ButtonB));
  EXPECT_TRUE(input.held(key::ButtonLeft));
  bare.unplug();
  frame();
  EXPECT_FALSE(input.held(key::ButtonB));
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

// SDL's own variable, read as SDL starts, still maps controllers, and wins over the files.
TEST_F(Controllers, SdlsEnvironmentVariableStillMapsControllers) {
  const std::string guid = VirtualPad::guid(Layout::Standard);
  write(data, mapping(guid, "Test Pad", kXY));
  ASSERT_EQ(setenv("SDL_GAMECONTROLLERCONFIG", mapping(guid, "Test Pad", kAB).c_str(), 1), 0);
  start();
  pad.plug_in();
  frame();
  EXPECT_EQ(arrives_as(SDL_CONTROLLER_BUTTON_A), key::ButtonB);
  EXPECT_EQ(arrives_as(SDL_CONTROLLER_BUTTON_X), key::ButtonX);
  unsetenv("SDL_GAMECONTROLLERCONFIG");
}

// A file the game cannot use is said once, in a line naming it, and the game goes on with
// SDL's own mappings; a file whose mappings SDL had already is no fault.
TEST_F(Controllers, AFileThatCannotBeUsedIsSaidOnceAndTheGameGoesOn) {
  const std::string guid = VirtualPad::guid(Layout::Standard);
  struct Case {
    const char* what;
    std::string assets, data;  // the files' texts; "/" makes a folder of that name
    bool said;
  };
  const std::string line = mapping(guid, "Test Pad");
  const Case cases[] = {
      {"empty", "", "", true},
      {"no mapping", "", "# a comment\nnot a mapping at all\n", true},
      {"another system's", "", mapping(guid, "Test Pad", kAB, "Windows"), true},
      {"a folder", "", "/", true},
      {"the assets' mapping again", line, line, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = data / sdl::kControllerMappingsFile;
    fs::remove_all(file);
    fs::remove_all(assets.dir / sdl::kControllerMappingsFile);
    if (!c.assets.empty()) write(assets.dir, c.assets);
    if (c.data == "/")
      fs::create_directory(file);
    else
      write(data, c.data);
    ::testing::internal::CaptureStderr();
    start();
    frame();
    const std::vector<std::string> said =
        controller_lines(::testing::internal::GetCapturedStderr());
    if (c.said) {
      ASSERT_EQ(said.size(), 1u);
      EXPECT_NE(said[0].find(file.string()), std::string::npos) << said[0];
    } else {
      EXPECT_EQ(said, std::vector<std::string>{});
    }
    pad.plug_in();
    frame();
    EXPECT_EQ(arrives_as(SDL_CONTROLLER_BUTTON_A), key::ButtonA) << "the game goes on";
    pad.unplug();
    stop();
  }
}

}  // namespace
