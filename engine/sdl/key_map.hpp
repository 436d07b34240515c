#pragma once
// Physical keys and controller buttons to the game's key codes.
#include <SDL.h>

#include <array>
#include <optional>

#include "engine/keys.hpp"

namespace eng::sdl {

// The game's code for a key by its position on the keyboard (so W is W on every layout):
// letters and digits as their upper-case ASCII codes, Space, the arrows, Esc, Enter and
// Backspace; the phone's Back button is Backspace. Other keys have no code.
[[nodiscard]] std::optional<int> key_for_scancode(SDL_Scancode scancode);

// The d-pad drives like W, S, A, D; the shoulders turn the turret; A fires the cannon, B the
// machine gun, X opens the hatch, Y calls a truck; Start is P, which pauses a battle.
[[nodiscard]] std::optional<int> key_for_button(SDL_GameControllerButton button);

// Which of W, S, A, D the left stick holds, in that order; within the dead zone it holds none.
inline constexpr int kStickDeadZone = 10000;  // of 32767
[[nodiscard]] std::array<bool, 4> stick_keys(int x_axis, int y_axis);
inline constexpr std::array<int, 4> kStickCodes{key::W, key::S, key::A, key::D};

}  // namespace eng::sdl
