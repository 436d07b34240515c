#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The game's key codes.
namespace key {
inline constexpr int Backspace = 8, Enter = 13, Esc = 27, Space = 32;
inline constexpr int Left = 37, Up = 38, Right = 39, Down = 40;
inline constexpr int A = 65, D = 68, E = 69, G = 71, M = 77, N = 78, O = 79, P = 80, Q = 81;
inline constexpr int R = 82, S = 83, T = 84, W = 87, Y = 89;
inline constexpr int kCount = 256;
}  // namespace key

// A key by its name ("W", "Space", "Left", "Esc", "Backspace" ...) or its decimal code.
std::optional<int> key_from_name(std::string_view name);
// The name scripts use for a code (the decimal code where there is no name).
std::string key_name(int code);

}  // namespace eng
