#pragma once
// Named sounds on the game's own mixer, on an SDL audio device it fills itself. One-shots overlap
// on free voices (the oldest one-shot gives way when all are busy); a loop already playing is
// left alone. Without a sound device the sounds play on SDL's dummy driver, so that what is
// playing still runs its course.
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "engine/sdl/limiter.hpp"
#include "engine/sdl/sound_pcm.hpp"
#include "engine/sdl/voice_mixer.hpp"

namespace eng::sdl {

class SdlAudio final : public Audio {
 public:
  static constexpr int kChannels = VoiceMixer::kVoices;
  // The rate the sounds are mixed at; SDL converts to the device's own.
  static constexpr int kRate = 44100;

  // `silent` opens no device at all: nothing plays and nothing is heard playing.
  SdlAudio(bool silent, std::vector<SoundClip> clips, const std::filesystem::path& sounds_dir);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void play(std::string_view sound, bool loop) override;
  void stop(std::string_view sound) override;
  void stop_all() override;
  [[nodiscard]] bool playing(std::string_view sound) const override;

  // The sounds are still to come (made after the first frame, or on another thread): until
  // add_clips, a loop asked for is kept and counts as playing, and nothing is reported unknown.
  void await_clips() { awaiting_ = true; }
  // More sounds; each loop asked for while they were awaited starts now.
  void add_clips(std::vector<SoundClip> clips, const std::filesystem::path& sounds_dir);

  [[nodiscard]] bool open() const { return open_; }
  [[nodiscard]] int channels_playing(std::string_view sound) const;
  // The volume (0 to VoiceMixer::kFullVolume) of the voices playing `sound`, as the mix and
  // the sound's group make it; -1 when it is not playing.
  [[nodiscard]] int volume_of(std::string_view sound) const;
  // Whether `sound` plays on a voice that hold_loops() holds still.
  [[nodiscard]] bool held(std::string_view sound) const { return mixer_.held(sound); }

 protected:
  void mix_changed() override;
  void loops_held_changed() override;

 private:
  bool open_device();
  bool open_stream();
  [[nodiscard]] int volume_for(bool music) const;
  // Fills the device's stream: the voices mixed, then limited.
  static void fill(void* self, std::uint8_t* stream, int bytes);

  bool open_ = false;
  std::uint32_t device_ = 0;  // SDL_AudioDeviceID, 0 when none is open
  VoiceMixer mixer_;
  Limiter limiter_{kRate};
  std::set<std::string, std::less<>> unknown_;  // names already reported
  bool awaiting_ = false;
  std::set<std::string, std::less<>> awaited_loops_;
};

}  // namespace eng::sdl
