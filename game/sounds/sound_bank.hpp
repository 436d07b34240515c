#pragma once
// The game's sounds, synthesised at start-up.
#include <string>
#include <string_view>
#include <vector>

#include "engine/sound_clip.hpp"

namespace game {

// How the long title music comes: rendered whole, or as a stream that makes it as it plays.
enum class Music { Rendered, Streamed };

// One clip for each of sound_names(), in that order. Deterministic: every call gives the same
// samples, and a streamed clip plays exactly those of its rendered form.
[[nodiscard]] std::vector<eng::SoundClip> make_sound_bank(Music music = Music::Rendered);

// The names of all the game's sounds.
[[nodiscard]] const std::vector<std::string>& sound_names();

// Whether the game plays the sound looping: the engines, the prize wheel's ratchet and the title
// music. Their clips join end to start without a jump.
[[nodiscard]] bool sound_loops(std::string_view name);

}  // namespace game
