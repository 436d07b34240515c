#pragma once
// Physical keys and controller buttons to the game's key codes.
#include <SDL.h>

#include <array>
#include <optional>

#include "engine/keys.hpp"

namespace eng::sdl {

// The game's code for a key by its position on the keyboard (so W is W on every layout):
// letters and digits as their upper-case ASCII codes, Space, the arrows (and the keypad's),
// Tab, Shift, Page Up, Page Down, Esc, Enter and Backspace; the phone's Back button is
// Backspace. Other keys have no code.
[[nodiscard]] std::optional<int> key_for_scancode(SDL_Scancode scancode);

// A controller button's code (key::kFirstButton on, in SDL's order); what it does is the
// game's binding.
[[nodiscard]] std::optional<int> key_for_button(SDL_GameControllerButton button);

// Which way the left stick is pushed, up, down, left, right: it holds the d-pad's buttons;
// within the dead zone it holds none.
inline constexpr int kStickDeadZone = 10000;  // of 32767
[[nodiscard]] std::array<bool, 4> stick_keys(int x_axis, int y_axis);
inline constexpr std::array<int, 4> kStickCodes{key::ButtonUp, key::ButtonDown, key::ButtonLeft,
                                                key::ButtonRight};

}  // namespace eng::sdl
