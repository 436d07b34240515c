#pragma once
// The game's sounds, synthesised at start-up.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sound_clip.hpp"
#include "engine/synth_score.hpp"

namespace game {

// How the long title music comes: rendered whole, or as a stream that makes it as it plays.
enum class Music { Rendered, Streamed };

// One clip for each of sound_names(), in that order. Deterministic: every call gives the same
// samples, and a streamed clip plays exactly those of its rendered form.
[[nodiscard]] std::vector<eng::SoundClip> make_sound_bank(Music music = Music::Rendered);

// The bank of make_sound_bank(Music::Streamed) made a piece at a time, for a page that has no
// thread to make it on and must keep drawing: each step makes one clip or plays a stretch of
// the title music through.
class SoundBankInSteps {
 public:
  SoundBankInSteps();
  // Makes the next piece; false once the bank is complete.
  [[nodiscard]] bool step();
  // The bank, once step() has returned false.
  [[nodiscard]] std::vector<eng::SoundClip> take() && { return std::move(bank_); }

 private:
  std::size_t next_ = 0;
  std::vector<eng::SoundClip> bank_;
  std::optional<eng::synth::ScoreStreams::Maker> music_;
};

// The names of all the game's sounds.
[[nodiscard]] const std::vector<std::string>& sound_names();

// Whether the game plays the sound looping: the engines, the prize wheel's ratchet and the title
// music. Their clips join end to start without a jump.
[[nodiscard]] bool sound_loops(std::string_view name);

}  // namespace game
