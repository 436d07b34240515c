/*
 * Mixes clips and streams from a fixed array of voices into interleaved stereo floats. play()
 * looks a sound up by name and binds a voice to it, and mix() later advances each sounding voice
 * that is not held and adds its samples to the output. Voices point straight into the sounds_ map,
 * so an entry may go only once no voice refers to it. The public methods take lock_, and the
 * private helpers expect it to be held already.
 */
#include "engine/sdl/voice_mixer.hpp"

#include <algorithm>
#include <utility>

namespace eng::sdl {

void VoiceMixer::set_sounds(std::unordered_map<std::string, MixerSound> sounds) {
  std::unordered_map<std::string, MixerSound> old;
  {
    const std::lock_guard<std::mutex> hold(lock_);
    // Each voice must let go before the swap, or it would point at a sound that old destroys on
    // return.
    for (Voice& v : voices_) v = Voice{};
    old = std::exchange(sounds_, std::move(sounds));
  }
  // The old sounds go after the lock, since letting go of them takes a while.
}

void VoiceMixer::add_sounds(std::unordered_map<std::string, MixerSound> sounds) {
  const std::lock_guard<std::mutex> hold(lock_);
  // The map's nodes stay where they are: the voices' sounds stay valid.
  for (auto& [name, sound] : sounds) sounds_.try_emplace(name, std::move(sound));
}

void VoiceMixer::hold_loops(bool hold) {
  const std::lock_guard<std::mutex> lock(lock_);
  // Passing false clears the flag on every voice. One-shots are never held, so they play out
  // during a hold.
  for (Voice& v : voices_) v.held = hold && v.sound && v.loop;
}

bool VoiceMixer::held(std::string_view name) const {
  const std::lock_guard<std::mutex> hold(lock_);
  const MixerSound* sound = find(name);
  return sound && std::any_of(voices_.begin(), voices_.end(),
                              [&](const Voice& v) { return v.sound == sound && v.held; });
}

const MixerSound* VoiceMixer::find(std::string_view sound) const {
  auto it = sounds_.find(std::string(sound));
  return it == sounds_.end() ? nullptr : &it->second;
}

bool VoiceMixer::knows(std::string_view sound) const {
  const std::lock_guard<std::mutex> hold(lock_);
  return find(sound) != nullptr;
}

bool VoiceMixer::is_music(std::string_view sound) const {
  const std::lock_guard<std::mutex> hold(lock_);
  const MixerSound* s = find(sound);
  return s && s->music;
}

// Takes the first silent voice, otherwise the one-shot with the lowest start number. Loops are
// never taken, so the result is null when all 32 voices are looping.
VoiceMixer::Voice* VoiceMixer::free_voice() {
  Voice* oldest = nullptr;
  for (Voice& v : voices_) {
    if (!v.sound) return &v;
    if (!v.loop && (!oldest || v.started < oldest->started)) oldest = &v;
  }
  return oldest;
}

void VoiceMixer::start(Voice& v, const MixerSound& sound, bool loop, int volume) {
  v.sound = &sound;
  v.at = 0;
  v.stream = sound.stream ? sound.stream() : nullptr;
  v.loop = loop;
  v.held = false;
  v.volume = std::clamp(volume, 0, kFullVolume);
  v.started = ++starts_;
}

bool VoiceMixer::play(std::string_view name, bool loop, int volume) {
  const std::lock_guard<std::mutex> hold(lock_);
  const MixerSound* sound = find(name);
  if (!sound) return false;
  // A second request for a loop is refused even while the first is held, since a held voice keeps
  // its sound.
  if (loop && std::any_of(voices_.begin(), voices_.end(),
                          [&](const Voice& v) { return v.sound == sound && v.loop; }))
    return false;
  Voice* v = free_voice();
  if (!v) return false;
  start(*v, *sound, loop, volume);
  return true;
}

void VoiceMixer::stop(std::string_view name) {
  const std::lock_guard<std::mutex> hold(lock_);
  const MixerSound* sound = find(name);
  for (Voice& v : voices_)
    if (sound && v.sound == sound) v = Voice{};
}

void VoiceMixer::stop_all() {
  const std::lock_guard<std::mutex> hold(lock_);
  for (Voice& v : voices_) v = Voice{};
}

int VoiceMixer::voices_playing(std::string_view name) const {
  const std::lock_guard<std::mutex> hold(lock_);
  const MixerSound* sound = find(name);
  return sound ? static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                                [&](const Voice& v) { return v.sound == sound; }))
               : 0;
}

int VoiceMixer::volume_of(std::string_view name) const {
  const std::lock_guard<std::mutex> hold(lock_);
  const MixerSound* sound = find(name);
  for (const Voice& v : voices_)
    if (sound && v.sound == sound) return v.volume;
  return -1;
}

void VoiceMixer::set_volume(bool music, int volume) {
  const std::lock_guard<std::mutex> hold(lock_);
  for (Voice& v : voices_)
    if (v.sound && v.sound->music == music) v.volume = std::clamp(volume, 0, kFullVolume);
}

void VoiceMixer::mix(float* out, std::size_t frames) {
  std::fill_n(out, frames * 2, 0.0f);
  const std::lock_guard<std::mutex> hold(lock_);
  for (Voice& v : voices_)
    if (v.sound && !v.held) mix_voice(v, out, frames);
}

// Works in passes because one call can cross the end of a clip. With a looping clip of 100 frames
// at frame 80 and 50 frames asked, the first pass adds 20 and rewinds to 0, and the second adds
// the other 30.
void VoiceMixer::mix_voice(Voice& v, float* out, std::size_t frames) {
  const float gain = static_cast<float>(v.volume) / kFullVolume;
  std::size_t done = 0;
  while (done < frames && v.sound) {
    float* to = out + 2 * done;
    if (v.stream) {
      streamed_.resize(frames - done);
      const std::size_t n = v.stream->read(streamed_);
      for (std::size_t i = 0; i < n; ++i) {
        to[2 * i] += gain * streamed_[i];
        to[2 * i + 1] += gain * streamed_[i];
      }
      const bool ended = n < streamed_.size();
      done += n;
      if (!ended) continue;
      // A stream that gives nothing from its start would loop forever without a sample.
      if (v.loop && n > 0) {
        v.stream = v.sound->stream();
      } else {
        v = Voice{};
      }
      continue;
    }
    const Pcm& pcm = v.sound->pcm;
    const std::size_t total = pcm.frames();
    // The inner min keeps the unsigned subtraction from wrapping should the position lie past the
    // end.
    const std::size_t n = std::min(frames - done, total - std::min(v.at, total));
    // Scales 16-bit samples to [-1, 1): at volume 64 the gain is 0.5, so a sample of -16384 adds
    // -0.25.
    constexpr float kUnit = 1.0f / 32768;
    const std::int16_t* from = pcm.samples.data() + v.at * static_cast<std::size_t>(pcm.channels);
    if (pcm.channels == 1) {
      for (std::size_t i = 0; i < n; ++i) {
        const float s = gain * kUnit * from[i];
        to[2 * i] += s;
        to[2 * i + 1] += s;
      }
    } else {
      for (std::size_t i = 0; i < n; ++i) {
        to[2 * i] += gain * kUnit * from[2 * i];
        to[2 * i + 1] += gain * kUnit * from[2 * i + 1];
      }
    }
    v.at += n;
    done += n;
    if (v.at < total) continue;
    // An empty clip is stopped even when looping, as it would never add to done and the outer loop
    // would not finish.
    if (v.loop && total > 0) {
      v.at = 0;
    } else {
      // Clearing the voice nulls its sound, which also ends the outer loop.
      v = Voice{};
    }
  }
}

}  // namespace eng::sdl
