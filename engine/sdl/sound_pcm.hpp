#pragma once
// The game's sounds as the mixer holds them: synthesised clips and the files under
// assets/sounds/ that take their place, as 16-bit samples at the mixer's rate, mono unless
// they were made in stereo; sounds made as they play stay streams.
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/sdl/voice_mixer.hpp"
#include "engine/sound_clip.hpp"

namespace eng::sdl {

// A clip as 16-bit mono samples at `rate`. Throws std::runtime_error when SDL cannot convert it.
[[nodiscard]] Pcm pcm_from_clip(const SoundClip& clip, int rate);

// Every clip by its name, a WAV file `<dir>/NAME.wav` in place of the clip where one exists;
// each clip's samples are let go once converted. A file that does not load throws
// std::runtime_error naming it.
[[nodiscard]] std::unordered_map<std::string, MixerSound> load_sounds(
    std::vector<SoundClip> clips, const std::filesystem::path& dir, int rate);

}  // namespace eng::sdl
