// Keyboard keys and controller buttons to the game's key codes.
#include "engine/sdl/key_map.hpp"

#include <gtest/gtest.h>

namespace {

using namespace eng;
using namespace eng::sdl;

// The table pairs a physical key position with the code the game sees, so the letter printed there
// under another keyboard layout plays no part. Two positions may share a code: AC_BACK gives the
// same one as Backspace, and the keypad's Enter the same as Return.
TEST(KeyMap, KeysMapByTheirPlaceOnTheKeyboard) {
  const std::pair<SDL_Scancode, int> table[] = {
      {SDL_SCANCODE_W, key::W},
      {SDL_SCANCODE_A, key::A},
      {SDL_SCANCODE_S, key::S},
      {SDL_SCANCODE_D, key::D},
      {SDL_SCANCODE_Q, key::Q},
      {SDL_SCANCODE_T, key::T},
      {SDL_SCANCODE_E, key::E},
      {SDL_SCANCODE_G, key::G},
      {SDL_SCANCODE_R, key::R},
      {SDL_SCANCODE_O, key::O},
      {SDL_SCANCODE_M, key::M},
      {SDL_SCANCODE_Y, key::Y},
      {SDL_SCANCODE_N, key::N},
      {SDL_SCANCODE_Z, 'Z'},
      {SDL_SCANCODE_1, '1'},
      {SDL_SCANCODE_0, '0'},
      {SDL_SCANCODE_SPACE, key::Space},
      {SDL_SCANCODE_LEFT, key::Left},
      {SDL_SCANCODE_RIGHT, key::Right},
      {SDL_SCANCODE_UP, key::Up},
      {SDL_SCANCODE_DOWN, key::Down},
      {SDL_SCANCODE_ESCAPE, key::Esc},
      {SDL_SCANCODE_BACKSPACE, key::Backspace},
      {SDL_SCANCODE_AC_BACK, key::Backspace},
      {SDL_SCANCODE_RETURN, key::Enter},
      {SDL_SCANCODE_KP_ENTER, key::Enter},
  };
  for (const auto& [scancode, code] : table)
    EXPECT_EQ(key_for_scancode(scancode), code) << SDL_GetScancodeName(scancode);
}

TEST(KeyMap, KeysTheGameDoesNotUseHaveNoCode) {
  for (SDL_Scancode sc : {SDL_SCANCODE_F11, SDL_SCANCODE_LSHIFT, SDL_SCANCODE_LALT,
                          SDL_SCANCODE_TAB, SDL_SCANCODE_UNKNOWN})
    EXPECT_FALSE(key_for_scancode(sc)) << SDL_GetScancodeName(sc);
}

// The code column is optional so that buttons with no key can sit in the same table: nullopt
// equals only an empty result, and a code of 0 would fail the check.
TEST(KeyMap, ControllerButtonsPlayLikeTheirKeys) {
  const std::pair<SDL_GameControllerButton, std::optional<int>> table[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_UP, key::W},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, key::S},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, key::A},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, key::D},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, key::Left},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, key::Right},
      {SDL_CONTROLLER_BUTTON_A, key::Space},
      {SDL_CONTROLLER_BUTTON_B, key::M},
      {SDL_CONTROLLER_BUTTON_X, key::O},
      {SDL_CONTROLLER_BUTTON_Y, key::T},
      {SDL_CONTROLLER_BUTTON_START, key::P},
      {SDL_CONTROLLER_BUTTON_GUIDE, std::nullopt},
      {SDL_CONTROLLER_BUTTON_LEFTSTICK, std::nullopt},
  };
  for (const auto& [button, code] : table)
    EXPECT_EQ(key_for_button(button), code) << SDL_GameControllerGetStringForButton(button);
}

TEST(KeyMap, TheStickHoldsDirectionsOutsideItsDeadZone) {
  struct Case {
    int x, y;
    // Held directions in the order W, S, A, D, which is up, down, left, right.
    std::array<bool, 4> wsad;
  };
  // One step to either side of the threshold. The threshold value itself is not tested.
  const int in = kStickDeadZone - 1, out = kStickDeadZone + 1;
  // Negative y is up, so {0, -out} holds W. The values -32768 and 32767 are the two ends of SDL's
  // signed 16-bit axis. In {in, -in} both axes are inside the zone and nothing is held.
  const Case table[] = {
      {0, 0, {false, false, false, false}},     {in, -in, {false, false, false, false}},
      {0, -out, {true, false, false, false}},   {0, 32767, {false, true, false, false}},
      {-32768, 0, {false, false, true, false}}, {out, 0, {false, false, false, true}},
      {out, -out, {true, false, false, true}},  // up and right together
  };
  for (const Case& c : table)
    EXPECT_EQ(stick_keys(c.x, c.y), c.wsad) << "stick at " << c.x << ", " << c.y;
  // Flag i of stick_keys belongs to code i here, so the two orders have to change together.
  EXPECT_EQ(kStickCodes, (std::array<int, 4>{key::W, key::S, key::A, key::D}));
}

}  // namespace
