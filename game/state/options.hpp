#pragma once
// What the player sets on the options screen. Kept in options.ini in the data folder, beside
// the save and never in it, committed the same way.
#include "engine/audio.hpp"
#include "engine/storage.hpp"

namespace game {

inline constexpr const char* kOptionsFile = "options.ini";
// The volumes move in tenths.
inline constexpr int kVolumeStep = 10;

struct Options {
  int music_percent = 100;  // 0 to 100, in volume steps
  int effects_percent = 100;
  bool mute = false;
  bool fullscreen = false;
  bool pause_on_focus_loss = true;
  bool large_text = false;  // every text a quarter larger
  bool vibration = true;    // hits, the cannon and a lost tank are felt
  friend bool operator==(const Options&, const Options&) = default;
};

// Command-line switches that hold for one run and are never written to the file.
struct RunOverrides {
  bool mute = false;
  bool windowed = false;
  bool fullscreen = false;
};

// Reads options.ini. A missing or damaged file reads as the defaults; a damaged or
// out-of-range value as its default.
[[nodiscard]] Options load_options(const eng::Storage& storage);
// Writes every option; false when the file could not be committed (the old one is kept).
[[nodiscard]] bool save_options(const Options& options, const eng::Storage& storage);
// The options as one run uses them.
[[nodiscard]] Options with_overrides(Options options, const RunOverrides& overrides);
// The volumes the audio back-end plays at.
[[nodiscard]] eng::Mix audio_mix(const Options& options);
// How much larger than made the texts are drawn.
inline constexpr double kLargeTextScale = 1.25;
[[nodiscard]] inline double text_scale(const Options& o) {
  return o.large_text ? kLargeTextScale : 1;
}

}  // namespace game
