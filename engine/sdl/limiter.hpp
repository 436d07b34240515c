#pragma once
// Keeps the mixed sound below full scale however many sounds play at once: the gain drops at
// once when a peak would pass the ceiling and recovers slowly, so that it neither clips nor
// pumps audibly.
#include <cstddef>

namespace eng::sdl {

class Limiter {
 public:
  explicit Limiter(int rate, float ceiling = 0.95f, double release_seconds = 0.25);

  // Limits `frames` interleaved frames of `channels` samples in place.
  void process(float* samples, std::size_t frames, int channels);
  [[nodiscard]] float gain() const { return gain_; }

 private:
  float ceiling_;
  float release_;  // share of the way back to 1 the gain goes per frame
  float gain_ = 1;
};

}  // namespace eng::sdl
