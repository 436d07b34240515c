#pragma once
// The game's mixing of its sounds on a fixed number of voices: clips held as 16-bit samples
// (mono, or stereo where they were made so) and streams made as they play, mixed into
// interleaved stereo floats at the clips' rate. The audio device mixes on a thread of its own
// while the game starts and stops sounds: every call is safe from either.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/sound_stream.hpp"

namespace eng::sdl {

// Samples as they are held: 16-bit, interleaved when there are two channels.
struct Pcm {
  std::vector<std::int16_t> samples;
  int channels = 1;
  [[nodiscard]] std::size_t frames() const {
    return samples.size() / static_cast<std::size_t>(channels);
  }
};

struct MixerSound {
  Pcm pcm;
  // Where set, the sound is made as it plays, a new stream for each play, instead of `pcm`.
  std::function<std::unique_ptr<SoundStream>()> stream;
  bool music = false;  // plays at the music's volume rather than the effects'
};

class VoiceMixer {
 public:
  static constexpr int kVoices = 32;
  // A voice's volume runs from 0 to this, at which it plays its samples as they are.
  static constexpr int kFullVolume = 128;

  // These sounds in place of any before; whatever played stops.
  void set_sounds(std::unordered_map<std::string, MixerSound> sounds);
  // These sounds too, beside those there are; a name already known keeps its sound.
  void add_sounds(std::unordered_map<std::string, MixerSound> sounds);
  [[nodiscard]] bool knows(std::string_view sound) const;
  [[nodiscard]] bool is_music(std::string_view sound) const;

  // Starts `sound` at `volume` on a silent voice, or else on the one of the oldest one-shot,
  // which gives way; a loop already playing is left alone. False when it did not start.
  bool play(std::string_view sound, bool loop, int volume);
  void stop(std::string_view sound);
  void stop_all();
  [[nodiscard]] int voices_playing(std::string_view sound) const;
  // The volume of the voices playing `sound`; -1 when it is not playing.
  [[nodiscard]] int volume_of(std::string_view sound) const;
  // Every voice that plays music (or every one that plays effects) goes to `volume`.
  void set_volume(bool music, int volume);
  // Holds every loop playing now where it is (silent, still playing), or lets the held ones
  // go on; a voice used again since plays on.
  void hold_loops(bool hold);
  // Whether `sound` plays on a voice held still.
  [[nodiscard]] bool held(std::string_view sound) const;

  // Writes the next `frames` stereo frames of everything playing into `out`.
  void mix(float* out, std::size_t frames);

 private:
  struct Voice {
    const MixerSound* sound = nullptr;  // null when silent
    std::size_t at = 0;                 // the next frame of a held sound
    std::unique_ptr<SoundStream> stream;
    bool loop = false;
    bool held = false;
    int volume = 0;
    std::uint64_t started = 0;  // the order of starting, for the oldest one-shot
  };
  [[nodiscard]] const MixerSound* find(std::string_view sound) const;
  [[nodiscard]] Voice* free_voice();
  void start(Voice& v, const MixerSound& sound, bool loop, int volume);
  // Adds `frames` frames of the voice's sound into `out`; stops a sound that has ended.
  void mix_voice(Voice& v, float* out, std::size_t frames);

  mutable std::mutex lock_;
  std::unordered_map<std::string, MixerSound> sounds_;
  std::array<Voice, kVoices> voices_;
  std::uint64_t starts_ = 0;
  std::vector<float> streamed_;  // a stream's samples for the frames being mixed
};

}  // namespace eng::sdl
