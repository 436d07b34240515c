// Keyboard keys and controller buttons to the game's key codes.
#include "engine/sdl/key_map.hpp"

#include <gtest/gtest.h>

namespace {

using namespace eng;
using namespace eng::sdl;

// Scancodes stand for a key's place, not the letter printed on it, so W, A, S and D stay together
// on every layout. The map is many to one: both Shifts, both Enters, Backspace and the back key,
// and the arrows with keypad 8, 2, 4 and 6 share codes, so a code can't be turned back into one
// scancode.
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
      {SDL_SCANCODE_TAB, key::Tab},
      {SDL_SCANCODE_LSHIFT, key::Shift},
      {SDL_SCANCODE_RSHIFT, key::Shift},
      {SDL_SCANCODE_PAGEUP, key::PageUp},
      {SDL_SCANCODE_PAGEDOWN, key::PageDown},
      {SDL_SCANCODE_KP_8, key::Up},
      {SDL_SCANCODE_KP_2, key::Down},
      {SDL_SCANCODE_KP_4, key::Left},
      {SDL_SCANCODE_KP_6, key::Right},
  };
  for (const auto& [scancode, code] : table)
    EXPECT_EQ(key_for_scancode(scancode), code) << SDL_GetScancodeName(scancode);
}

TEST(KeyMap, KeysTheGameDoesNotUseHaveNoCode) {
  for (SDL_Scancode sc :
       {SDL_SCANCODE_F11, SDL_SCANCODE_LALT, SDL_SCANCODE_CAPSLOCK, SDL_SCANCODE_UNKNOWN})
    EXPECT_FALSE(key_for_scancode(sc)) << SDL_GetScancodeName(sc);
}

// Every button is its own code, named as SDL's mappings name it: scripts and controls.ini
// write `button:a`, `start`, `dpup`.
TEST(KeyMap, EveryControllerButtonHasItsCodeAndSdlsName) {
  // Running up to SDL's own count means a button that SDL adds fails here until it gets a code.
  for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
    const auto button = static_cast<SDL_GameControllerButton>(b);
    const auto code = key_for_button(button);
    // This must stop the test, as the lines below dereference the code.
    ASSERT_TRUE(code) << b;
    EXPECT_TRUE(is_button(*code));
    EXPECT_EQ(button_name(*code), SDL_GameControllerGetStringForButton(button));
    // The name has no prefix of its own: button A gives "a", and "button:a" must lead back to the
    // same code.
    EXPECT_EQ(key_from_name("button:" + button_name(*code)), code);
  }
  // The loop would also pass with two constants swapped, so three buttons are tied to theirs by
  // hand.
  EXPECT_EQ(key_for_button(SDL_CONTROLLER_BUTTON_A), key::ButtonA);
  EXPECT_EQ(key_for_button(SDL_CONTROLLER_BUTTON_DPAD_UP), key::ButtonUp);
  EXPECT_EQ(key_for_button(SDL_CONTROLLER_BUTTON_START), key::ButtonStart);
  EXPECT_FALSE(key_for_button(SDL_CONTROLLER_BUTTON_INVALID));
}

TEST(KeyMap, TheStickHoldsDirectionsOutsideItsDeadZone) {
  struct Case {
    int x, y;
    // Up, down, left, right, the order of kStickCodes below; SDL's y axis grows downwards, so a
    // negative y is up.
    std::array<bool, 4> wsad;
  };
  // One step either side of the edge; the edge value itself is not pinned down.
  const int in = kStickDeadZone - 1, out = kStickDeadZone + 1;
  const Case table[] = {
      {0, 0, {false, false, false, false}},     {in, -in, {false, false, false, false}},
      {0, -out, {true, false, false, false}},   {0, 32767, {false, true, false, false}},
      {-32768, 0, {false, false, true, false}}, {out, 0, {false, false, false, true}},
      {out, -out, {true, false, false, true}},  // up and right together
  };
  for (const Case& c : table)
    EXPECT_EQ(stick_keys(c.x, c.y), c.wsad) << "stick at " << c.x << ", " << c.y;
  // Flag i of stick_keys belongs to code i here, so the two orders must change together.
  EXPECT_EQ(kStickCodes,
            (std::array<int, 4>{key::ButtonUp, key::ButtonDown, key::ButtonLeft, key::ButtonRight}))
      << "the stick is a second d-pad";
}

}  // namespace
