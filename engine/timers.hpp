#pragma once
#include <array>

namespace eng {

// Every entity has this many numbered countdown timers (0 to 3), each with its kind's handler.
inline constexpr int kTimerCount = 4;
// A timer's count while it is disarmed.
inline constexpr int kDisarmed = -1;

using TimerCounts = std::array<int, kTimerCount>;
inline constexpr TimerCounts kAllDisarmed{kDisarmed, kDisarmed, kDisarmed, kDisarmed};

}  // namespace eng
