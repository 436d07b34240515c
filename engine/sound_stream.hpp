#pragma once
#include <cstddef>
#include <span>

namespace eng {

// A sound made as it plays instead of held whole: a long tune costs the memory of the notes
// sounding at the moment, not of its every second.
class SoundStream {
 public:
  virtual ~SoundStream() = default;
  // Writes the next mono samples into `out`, in [-1, 1]; returns how many, fewer than asked
  // once the sound has ended.
  virtual std::size_t read(std::span<float> out) = 0;
};

}  // namespace eng
