#pragma once
// The game's sounds as the mixer plays them: synthesised clips converted to the device's
// format, or the files under assets/sounds/ that take their place.
#include <SDL.h>

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/sdl/sdl_handles.hpp"
#include "engine/sound_clip.hpp"

namespace eng::sdl {

struct DeviceFormat {
  int rate = 44100;
  SDL_AudioFormat format = AUDIO_F32SYS;
  int channels = 2;
};

struct MixedSound {
  std::vector<Uint8> pcm;  // the samples of a converted clip (empty for a loaded file)
  ChunkPtr chunk;          // freed before `pcm`, which it points into
  bool music = false;      // the clip's group, also for a file that takes its place
};

// A clip in the device's format. Throws std::runtime_error when SDL cannot convert it.
[[nodiscard]] MixedSound sound_from_clip(const SoundClip& clip, const DeviceFormat& device);

// Every clip by its name, a file `<dir>/NAME.wav` or `<dir>/NAME.ogg` in place of the clip
// where one exists. A file that does not load throws std::runtime_error naming it.
[[nodiscard]] std::unordered_map<std::string, MixedSound> load_sounds(
    const std::vector<SoundClip>& clips, const std::filesystem::path& dir,
    const DeviceFormat& device);

}  // namespace eng::sdl
