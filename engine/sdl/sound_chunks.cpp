/*
 * Makes a mixer chunk for each clip, either loaded from a sound file or converted from the clip's
 * float samples. load_sounds tries the folder first and calls sound_from_clip only when no file
 * was found. SDL_mixer must be open before either runs, because its load calls fail without a
 * device.
 */
#include "engine/sdl/sound_chunks.hpp"

#include <cstring>
#include <stdexcept>

namespace eng::sdl {
namespace {

[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error("audio: " + what + ": " + SDL_GetError());
}

}  // namespace

MixedSound sound_from_clip(const SoundClip& clip, const DeviceFormat& device) {
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip.rate, device.format,
                        static_cast<Uint8>(device.channels), device.rate) < 0)
    fail("cannot convert the clip " + clip.name);
  const std::size_t bytes = clip.samples.size() * sizeof(float);
  MixedSound s;
  // SDL converts in place, so the buffer needs room for the largest step: mono float to stereo
  // float turns 4 bytes a frame into 8.
  s.pcm.resize(bytes * static_cast<std::size_t>(cvt.len_mult));
  if (bytes > 0) std::memcpy(s.pcm.data(), clip.samples.data(), bytes);
  cvt.buf = s.pcm.data();
  cvt.len = static_cast<int>(bytes);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) fail("cannot convert the clip " + clip.name);
  s.pcm.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
  // The chunk borrows this buffer, so `pcm` must have its final size by now; moving the MixedSound
  // later keeps the address.
  s.chunk.reset(Mix_QuickLoad_RAW(s.pcm.data(), static_cast<Uint32>(s.pcm.size())));
  if (!s.chunk) fail("cannot make a chunk of the clip " + clip.name);
  return s;
}

std::unordered_map<std::string, MixedSound> load_sounds(const std::vector<SoundClip>& clips,
                                                        const std::filesystem::path& dir,
                                                        const DeviceFormat& device) {
  std::unordered_map<std::string, MixedSound> sounds;
  for (const SoundClip& clip : clips) {
    MixedSound s;
    for (const char* ext : {".wav", ".ogg"}) {
      const auto file = dir / (clip.name + ext);
      // A .wav wins, as the .ogg is skipped once a chunk exists.
      if (s.chunk || !std::filesystem::exists(file)) continue;
      s.chunk.reset(Mix_LoadWAV(file.string().c_str()));
      if (!s.chunk) fail("cannot load " + file.string());
    }
    MixedSound sound = s.chunk ? std::move(s) : sound_from_clip(clip, device);
    sound.music = clip.music;
    sounds.insert_or_assign(clip.name, std::move(sound));
  }
  return sounds;
}

}  // namespace eng::sdl
