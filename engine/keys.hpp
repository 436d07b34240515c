#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The game's key codes: the keyboard's keys, the controller's buttons, and the codes a game
// binds to either (Input::bind), so that its rules name what a key does rather than the key.
namespace key {
inline constexpr int Backspace = 8, Tab = 9, Enter = 13, Shift = 16, Esc = 27, Space = 32;
inline constexpr int PageUp = 33, PageDown = 34;
inline constexpr int Left = 37, Up = 38, Right = 39, Down = 40;
inline constexpr int A = 65, D = 68, E = 69, G = 71, K = 75, M = 77, N = 78, O = 79, P = 80;
inline constexpr int Q = 81, R = 82, S = 83, T = 84, W = 87, Y = 89;
// The controller's buttons, in the order of SDL's button list (kButtonNames).
inline constexpr int kFirstButton = 224, kButtonCount = 21;
inline constexpr int ButtonA = kFirstButton, ButtonB = kFirstButton + 1;
inline constexpr int ButtonX = kFirstButton + 2, ButtonY = kFirstButton + 3;
inline constexpr int ButtonBack = kFirstButton + 4, ButtonStart = kFirstButton + 6;
inline constexpr int ButtonLeftStick = kFirstButton + 7, ButtonRightStick = kFirstButton + 8;
inline constexpr int ButtonLeftShoulder = kFirstButton + 9;
inline constexpr int ButtonRightShoulder = kFirstButton + 10;
inline constexpr int ButtonUp = kFirstButton + 11, ButtonDown = kFirstButton + 12;
inline constexpr int ButtonLeft = kFirstButton + 13, ButtonRight = kFirstButton + 14;
// Codes a game binds to keys and buttons of its choice.
inline constexpr int kFirstBound = 256, kBoundCount = 64;
inline constexpr int kCount = kFirstBound + kBoundCount;
}  // namespace key

// The controller's buttons by the names SDL's mappings give them ("a", "dpup", "start" ...),
// in the order of their codes.
inline constexpr std::string_view kButtonNames[key::kButtonCount] = {"a",
                                                                     "b",
                                                                     "x",
                                                                     "y",
                                                                     "back",
                                                                     "guide",
                                                                     "start",
                                                                     "leftstick",
                                                                     "rightstick",
                                                                     "leftshoulder",
                                                                     "rightshoulder",
                                                                     "dpup",
                                                                     "dpdown",
                                                                     "dpleft",
                                                                     "dpright",
                                                                     "misc1",
                                                                     "paddle1",
                                                                     "paddle2",
                                                                     "paddle3",
                                                                     "paddle4",
                                                                     "touchpad"};

[[nodiscard]] constexpr bool is_button(int code) {
  return code >= key::kFirstButton && code < key::kFirstButton + key::kButtonCount;
}
[[nodiscard]] constexpr bool is_bound(int code) {
  return code >= key::kFirstBound && code < key::kCount;
}

// A key by its name ("W", "Space", "Left", "Esc", "Tab", "PageUp" ...), a controller button as
// `button:NAME` ("button:a", "button:dpup"), or either by its decimal code.
std::optional<int> key_from_name(std::string_view name);
// The name scripts use for a code (the decimal code where there is no name).
std::string key_name(int code);
// A controller button by its SDL name alone ("a", "start"); the name of a button's code.
std::optional<int> button_from_name(std::string_view name);
std::string button_name(int code);

}  // namespace eng
