/*
 * Stateless lookups from SDL's scancodes, controller buttons and stick positions to the game's key
 * codes. The event pump asks them for press and release alike, so both give the same code; nullopt
 * means the game has no such key, and the event is dropped.
 */
#include "engine/sdl/key_map.hpp"

namespace eng::sdl {

std::optional<int> key_for_scancode(SDL_Scancode sc) {
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return 'A' + (sc - SDL_SCANCODE_A);
  // SDL places 0 after 9, so 0 needs its own case below; SDL_SCANCODE_3 gives '1' + 2, which is
  // '3'.
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return '1' + (sc - SDL_SCANCODE_1);
  switch (sc) {
    case SDL_SCANCODE_0:
      return '0';
    case SDL_SCANCODE_SPACE:
      return key::Space;
    case SDL_SCANCODE_TAB:
      return key::Tab;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT:
      return key::Shift;
    case SDL_SCANCODE_PAGEUP:
      return key::PageUp;
    case SDL_SCANCODE_PAGEDOWN:
      return key::PageDown;
    // The keypad's arrows, whether Num Lock is on or not.
    case SDL_SCANCODE_KP_4:
    case SDL_SCANCODE_LEFT:
      return key::Left;
    case SDL_SCANCODE_KP_6:
    case SDL_SCANCODE_RIGHT:
      return key::Right;
    case SDL_SCANCODE_KP_8:
    case SDL_SCANCODE_UP:
      return key::Up;
    case SDL_SCANCODE_KP_2:
    case SDL_SCANCODE_DOWN:
      return key::Down;
    case SDL_SCANCODE_ESCAPE:
      return key::Esc;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return key::Enter;
    case SDL_SCANCODE_BACKSPACE:
    case SDL_SCANCODE_AC_BACK:
      return key::Backspace;
    default:
      return std::nullopt;
  }
}

std::optional<int> key_for_button(SDL_GameControllerButton button) {
  if (button < 0 || button >= key::kButtonCount) return std::nullopt;
  return key::kFirstButton + static_cast<int>(button);
}

// The order is up, down, left, right, matched by index with kStickCodes. A value exactly at the
// dead zone holds nothing; a diagonal can hold two.
std::array<bool, 4> stick_keys(int x_axis, int y_axis) {
  // Up on the stick is a negative y axis, as on the screen.
  return {y_axis<-kStickDeadZone, y_axis> kStickDeadZone,
          x_axis<-kStickDeadZone, x_axis> kStickDeadZone};
}

}  // namespace eng::sdl
