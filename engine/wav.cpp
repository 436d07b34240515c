/*
 * Builds a mono WAV file in memory: a 44-byte header, then the samples as 16-bit integers, with
 * numbers written low byte first whatever the machine's own byte order.
 */
#include "engine/wav.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {
namespace {

void put16(std::string& out, std::uint16_t v) {
  out += static_cast<char>(v & 0xff);
  out += static_cast<char>(v >> 8);
}

void put32(std::string& out, std::uint32_t v) {
  put16(out, static_cast<std::uint16_t>(v & 0xffff));
  put16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

std::string wav_file(std::span<const float> samples, int rate) {
  constexpr std::uint16_t kChannels = 1, kBits = 16, kBlock = kChannels * kBits / 8;
  const auto data = static_cast<std::uint32_t>(samples.size() * kBlock);
  std::string out;
  out.reserve(44 + data);
  out += "RIFF";
  // The RIFF size leaves out the 8 bytes up to and including itself: 44 - 8 = 36, plus the
  // samples.
  put32(out, 36 + data);
  out += "WAVEfmt ";
  put32(out, 16);
  put16(out, 1);  // integer samples
  put16(out, kChannels);
  put32(out, static_cast<std::uint32_t>(rate));
  put32(out, static_cast<std::uint32_t>(rate) * kBlock);
  put16(out, kBlock);
  put16(out, kBits);
  out += "data";
  put32(out, data);
  for (const float s : samples) {
    // Clamped first, as a louder sample would not fit 16 bits: 1.5 gives 32767, -1 gives -32767.
    const auto step = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
    put16(out, static_cast<std::uint16_t>(step));
  }
  return out;
}

}  // namespace eng
