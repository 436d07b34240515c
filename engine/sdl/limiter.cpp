/*
 * Scales all channels of a frame by one gain, which carries over from call to call.
 */
#include "engine/sdl/limiter.hpp"

#include <algorithm>
#include <cmath>

namespace eng::sdl {

Limiter::Limiter(int rate, float ceiling, double release_seconds)
    : ceiling_(ceiling),
      release_(static_cast<float>(1 - std::exp(-1 / (release_seconds * rate)))) {}

void Limiter::process(float* samples, std::size_t frames, int channels) {
  for (std::size_t f = 0; f < frames; ++f) {
    float* frame = samples + f * static_cast<std::size_t>(channels);
    float peak = 0;
    for (int c = 0; c < channels; ++c) peak = std::max(peak, std::abs(frame[c]));
    gain_ += (1 - gain_) * release_;
    // Tested after the recovery step, so the gain applied is the one checked: with ceiling 0.95, a
    // peak of 1.9 sets it to 0.5.
    if (peak * gain_ > ceiling_) gain_ = ceiling_ / peak;
    for (int c = 0; c < channels; ++c) frame[c] *= gain_;
  }
}

}  // namespace eng::sdl
