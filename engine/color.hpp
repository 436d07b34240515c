#pragma once
#include <cstdint>

namespace eng {

// Red-green-blue triple; tints multiply, so white leaves a sprite as drawn.
struct Color {
  std::uint8_t r = 255, g = 255, b = 255;
  friend bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kDarkGrey{64, 64, 64};
inline constexpr Color kGrey{128, 128, 128};
inline constexpr Color kSilver{192, 192, 192};
inline constexpr Color kOrange{255, 160, 64};
inline constexpr Color kYellow{255, 255, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kCyan{0, 255, 255};

}  // namespace eng
