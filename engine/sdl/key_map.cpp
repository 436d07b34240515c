/*
 * Looks up the game's key codes for SDL scancodes, controller buttons and stick positions. The
 * functions keep no state, so they can be called in any order. Input without a counterpart gives
 * nullopt, which callers must check for.
 */
#include "engine/sdl/key_map.hpp"

namespace eng::sdl {

std::optional<int> key_for_scancode(SDL_Scancode sc) {
  // SDL numbers A to Z in a row, as ASCII does, so the offset carries over: SDL_SCANCODE_C is 2
  // past A and gives 'A' + 2 = 'C'.
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return 'A' + (sc - SDL_SCANCODE_A);
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return '1' + (sc - SDL_SCANCODE_1);
  switch (sc) {
    // SDL places 0 after 9 but ASCII places it before 1, so it cannot join the range above.
    case SDL_SCANCODE_0:
      return '0';
    case SDL_SCANCODE_SPACE:
      return key::Space;
    case SDL_SCANCODE_LEFT:
      return key::Left;
    case SDL_SCANCODE_RIGHT:
      return key::Right;
    case SDL_SCANCODE_UP:
      return key::Up;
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
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return key::W;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return key::S;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return key::A;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return key::D;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return key::Left;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return key::Right;
    case SDL_CONTROLLER_BUTTON_A:
      return key::Space;
    case SDL_CONTROLLER_BUTTON_B:
      return key::M;
    case SDL_CONTROLLER_BUTTON_X:
      return key::O;
    case SDL_CONTROLLER_BUTTON_Y:
      return key::T;
    case SDL_CONTROLLER_BUTTON_START:
      return key::P;
    default:
      return std::nullopt;
  }
}

// The comparisons are strict, so a reading of exactly 10000 holds nothing; x 12000 with y -12000
// holds both W and D.
std::array<bool, 4> stick_keys(int x_axis, int y_axis) {
  // Up on the stick is a negative y axis, as on the screen.
  return {y_axis<-kStickDeadZone, y_axis> kStickDeadZone,
          x_axis<-kStickDeadZone, x_axis> kStickDeadZone};
}

}  // namespace eng::sdl
