/*
 * Turns sound clips and WAV files into the 16-bit samples a mixer plays. load_sounds picks one
 * source for each clip: a WAV file in the folder first, then the clip's stream, then its own
 * samples. Files and samples both go through convert, which has SDL change format, channels and
 * rate in one pass; a stream is handed on untouched. Any failure throws and ends the whole load.
 */
#include "engine/sdl/sound_pcm.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace eng::sdl {
namespace {

[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error("audio: " + what + ": " + SDL_GetError());
}

// `bytes` of samples in `from`, `from_channels` of them to a frame, converted to 16 bits at
// `rate` with `channels`.
Pcm convert(const void* samples, std::size_t bytes, SDL_AudioFormat from, int from_channels,
            int from_rate, int channels, int rate, const std::string& what) {
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, from, static_cast<Uint8>(from_channels), from_rate, AUDIO_S16SYS,
                        static_cast<Uint8>(channels), rate) < 0)
    fail("cannot convert " + what);
  // SDL converts in place, so the buffer must hold the largest intermediate stage, len_mult times
  // the input. At least one byte keeps the pointer non-null for an empty clip, as SDL refuses a
  // null buffer.
  std::vector<Uint8> work(std::max<std::size_t>(bytes * static_cast<std::size_t>(cvt.len_mult), 1));
  if (bytes > 0) std::memcpy(work.data(), samples, bytes);
  cvt.buf = work.data();
  cvt.len = static_cast<int>(bytes);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) fail("cannot convert " + what);
  // len_cvt is set only by a conversion that ran; when none was needed the input length stands.
  const auto out_bytes = static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len);
  Pcm pcm;
  pcm.channels = channels;
  pcm.samples.resize(out_bytes / sizeof(std::int16_t));
  std::memcpy(pcm.samples.data(), work.data(), pcm.samples.size() * sizeof(std::int16_t));
  return pcm;
}

// Stereo whose two channels are the same everywhere is kept as mono.
void keep_mono_as_mono(Pcm& pcm) {
  if (pcm.channels != 2) return;
  const std::size_t frames = pcm.frames();
  for (std::size_t f = 0; f < frames; ++f)
    if (pcm.samples[2 * f] != pcm.samples[2 * f + 1]) return;
  // Going forward in place is sound because the read at 2f is never behind the write at f: with
  // three frames, samples 0, 2 and 4 move to 0, 1 and 2.
  for (std::size_t f = 0; f < frames; ++f) pcm.samples[f] = pcm.samples[2 * f];
  pcm.samples.resize(frames);
  pcm.samples.shrink_to_fit();
  pcm.channels = 1;
}

struct WavFree {
  void operator()(Uint8* p) const { SDL_FreeWAV(p); }
};

// Any WAV file SDL reads, at `rate`: mono stays mono, and more than two channels are mixed
// down to stereo.
Pcm pcm_from_file(const std::filesystem::path& file, int rate) {
  SDL_AudioSpec spec;
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(file.string().c_str(), &spec, &data, &bytes))
    fail("cannot load " + file.string());
  // Owned before convert runs, so SDL's buffer is freed even if that throws.
  const std::unique_ptr<Uint8, WavFree> samples(data);
  Pcm pcm = convert(samples.get(), bytes, spec.format, spec.channels, spec.freq,
                    std::min<int>(spec.channels, 2), rate, file.string());
  keep_mono_as_mono(pcm);
  return pcm;
}

}  // namespace

Pcm pcm_from_clip(const SoundClip& clip, int rate) {
  return convert(clip.samples.data(), clip.samples.size() * sizeof(float), AUDIO_F32SYS, 1,
                 clip.rate, 1, rate, "the clip " + clip.name);
}

std::unordered_map<std::string, MixerSound> load_sounds(std::vector<SoundClip> clips,
                                                        const std::filesystem::path& dir,
                                                        int rate) {
  std::unordered_map<std::string, MixerSound> sounds;
  for (SoundClip& clip : clips) {
    MixerSound s;
    s.music = clip.music;
    const auto file = dir / (clip.name + ".wav");
    const bool from_file = std::filesystem::exists(file);
    if (from_file) s.pcm = pcm_from_file(file, rate);
    if (!from_file && clip.stream) {
      // A stream's output is never resampled here, so its rate has to match already.
      if (clip.rate != rate)
        throw std::runtime_error("audio: the stream " + clip.name + " is not at the mixer's rate");
      s.stream = std::move(clip.stream);
    } else if (!from_file) {
      s.pcm = pcm_from_clip(clip, rate);
    }
    clip.samples = {};
    // When two clips share a name, the later one replaces the earlier.
    sounds.insert_or_assign(clip.name, std::move(s));
  }
  return sounds;
}

}  // namespace eng::sdl
