#include "engine/sdl/sdl_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <utility>

namespace eng::sdl {
namespace {

constexpr int kChunkFrames = 1024;  // about 23 ms at 44.1 kHz
// Each voice plays below full scale and the limiter catches what many voices add up to.
constexpr int kVoiceVolume = VoiceMixer::kFullVolume * 5 / 8;

bool use_dummy_driver() {
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

// Stereo floats at the mixing rate whatever the device plays: SDL converts the rest.
bool open_mixer() {
  return Mix_OpenAudioDevice(SdlAudio::kRate, AUDIO_F32SYS, 2, kChunkFrames, nullptr, 0) == 0;
}

}  // namespace

SdlAudio::SdlAudio(bool silent, std::vector<SoundClip> clips,
                   const std::filesystem::path& sounds_dir)
    : sounds_dir_(sounds_dir) {
  if (silent || !open_device()) return;
  open_ = true;
  mixer_.set_sounds(load_sounds(std::move(clips), sounds_dir, kRate));
  Mix_HookMusic(&SdlAudio::fill, this);
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  Mix_HookMusic(nullptr, nullptr);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A machine without a sound card is no error: the sounds play on the dummy driver. ALSA's own
// complaints are avoided by not opening a driver that lists no device.
bool SdlAudio::open_device() {
  Mix_Init(MIX_INIT_OGG);
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  const bool no_device = !started || SDL_GetNumAudioDevices(0) == 0;
  if (!no_device && open_mixer()) return true;
  const std::string why = no_device ? "no sound device" : SDL_GetError();
  if (use_dummy_driver() && open_mixer()) {
    std::fprintf(stderr, "audio: %s; sounds play silently\n", why.c_str());
    return true;
  }
  std::fprintf(stderr, "audio: %s; running without sound\n", why.c_str());
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

void SdlAudio::fill(void* self, std::uint8_t* stream, int bytes) {
  auto* audio = static_cast<SdlAudio*>(self);
  auto* out = reinterpret_cast<float*>(stream);
  const std::size_t frames = static_cast<std::size_t>(bytes) / (2 * sizeof(float));
  audio->mixer_.mix(out, frames);
  audio->limiter_.process(out, frames, 2);
}

void SdlAudio::take_later(std::future<std::vector<SoundClip>> clips) { later_ = std::move(clips); }

bool SdlAudio::take_ready_clips() {
  if (!waiting()) return true;
  if (later_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return false;
  mixer_.set_sounds(load_sounds(later_.get(), sounds_dir_, kRate));
  for (const Waiting& w : std::exchange(waiting_, {})) play(w.sound, w.loop);
  return true;
}

int SdlAudio::volume_for(bool music) const {
  const Mix& m = mix();
  const double level = m.muted ? 0 : std::clamp(music ? m.music : m.effects, 0.0, 1.0);
  return static_cast<int>(std::lround(kVoiceVolume * level));
}

int SdlAudio::volume_of(std::string_view sound) const { return mixer_.volume_of(sound); }

void SdlAudio::mix_changed() {
  if (!open_) return;
  mixer_.set_volume(true, volume_for(true));
  mixer_.set_volume(false, volume_for(false));
}

void SdlAudio::play(std::string_view sound, bool loop) {
  if (waiting()) {
    waiting_.push_back({std::string(sound), loop});
    return;
  }
  if (!open_) return;
  if (!mixer_.knows(sound)) {
    if (unknown_.insert(std::string(sound)).second)
      std::fprintf(stderr, "audio: no sound named %.*s\n", static_cast<int>(sound.size()),
                   sound.data());
    return;
  }
  // The voice takes its volume before it starts, so that no sample plays at the last one's.
  (void)mixer_.play(sound, loop, volume_for(mixer_.is_music(sound)));
}

void SdlAudio::stop(std::string_view sound) {
  if (waiting()) {
    std::erase_if(waiting_, [&](const Waiting& w) { return w.sound == sound; });
    return;
  }
  mixer_.stop(sound);
}

void SdlAudio::stop_all() {
  waiting_.clear();
  mixer_.stop_all();
}

bool SdlAudio::playing(std::string_view sound) const { return channels_playing(sound) > 0; }

int SdlAudio::channels_playing(std::string_view sound) const {
  if (waiting())
    return static_cast<int>(std::count_if(waiting_.begin(), waiting_.end(),
                                          [&](const Waiting& w) { return w.sound == sound; }));
  return mixer_.voices_playing(sound);
}

}  // namespace eng::sdl
