#pragma once
// Named sounds on SDL2_mixer. One-shots overlap on free channels (the oldest one-shot gives
// way when all are busy); a loop already playing is left alone. Without a sound device the
// sounds play on SDL's dummy driver, so that what is playing still runs its course.
#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio.hpp"
#include "engine/sdl/limiter.hpp"
#include "engine/sdl/sound_chunks.hpp"

namespace eng::sdl {

class SdlAudio final : public Audio {
 public:
  static constexpr int kChannels = 32;

  // `silent` opens no device at all: nothing plays and nothing is heard playing.
  SdlAudio(bool silent, const std::vector<SoundClip>& clips,
           const std::filesystem::path& sounds_dir);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void play(std::string_view sound, bool loop) override;
  void stop(std::string_view sound) override;
  void stop_all() override;
  [[nodiscard]] bool playing(std::string_view sound) const override;

  [[nodiscard]] bool open() const { return open_; }
  [[nodiscard]] int channels_playing(std::string_view sound) const;
  // The mixer's volume (0 to MIX_MAX_VOLUME) of the channels playing `sound`, as the mix and
  // the sound's group make it; -1 when it is not playing.
  [[nodiscard]] int volume_of(std::string_view sound) const;
  // Whether `sound` plays on a channel that hold_loops() holds still.
  [[nodiscard]] bool held(std::string_view sound) const;

 protected:
  void mix_changed() override;
  void loops_held_changed() override;

 private:
  bool open_device();
  [[nodiscard]] Mix_Chunk* find(std::string_view sound);
  [[nodiscard]] const Mix_Chunk* find(std::string_view sound) const;
  [[nodiscard]] bool on_channel(int channel, const Mix_Chunk* chunk) const;
  [[nodiscard]] int volume_for(bool music) const;
  [[nodiscard]] int free_channel() const;
  static void limit(void* self, Uint8* stream, int bytes);

  bool open_ = false;
  DeviceFormat device_;
  Limiter limiter_{44100};
  std::unordered_map<std::string, MixedSound> sounds_;
  std::array<bool, kChannels> looping_{};
  std::array<bool, kChannels> music_{};  // the channel plays music
  std::array<bool, kChannels> held_{};   // the channel's loop is held by hold_loops()
  std::set<std::string, std::less<>> unknown_;  // names already reported
};

}  // namespace eng::sdl
