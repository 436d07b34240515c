#pragma once
// Sounds as WAV files: what any sound editor opens, and what the game loads in place of its
// own sounds.
#include <span>
#include <string>

namespace eng {

// A whole mono WAV file of 16-bit samples at `rate`: each sample in [-1, 1] to the nearest step
// (beyond that range, to full scale).
[[nodiscard]] std::string wav_file(std::span<const float> samples, int rate);

}  // namespace eng
