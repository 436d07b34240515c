#include "engine/sdl/sdl_audio.hpp"

#include <SDL.h>

#include <algorithm>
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

}  // namespace

// Stereo floats at the mixing rate whatever the device plays: SDL converts the rest. The
// device starts paused, until there is something to mix.
bool SdlAudio::open_stream() {
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = kChunkFrames;
  want.callback = &SdlAudio::fill;
  want.userdata = this;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  return device_ != 0;
}

SdlAudio::SdlAudio(bool silent, std::vector<SoundClip> clips,
                   const std::filesystem::path& sounds_dir) {
  if (silent || !open_device()) return;
  open_ = true;
  mixer_.set_sounds(load_sounds(std::move(clips), sounds_dir, kRate));
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  SDL_CloseAudioDevice(device_);  // waits for a fill under way
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A machine without a sound card is no error: the sounds play on the dummy driver. ALSA's own
// complaints are avoided by not opening a driver that lists no device.
bool SdlAudio::open_device() {
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  const bool no_device = !started || SDL_GetNumAudioDevices(0) == 0;
  if (!no_device && open_stream()) return true;
  const std::string why = no_device ? "no sound device" : SDL_GetError();
  if (use_dummy_driver() && open_stream()) {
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

void SdlAudio::add_clips(std::vector<SoundClip> clips, const std::filesystem::path& sounds_dir) {
  awaiting_ = false;
  if (!open_) return;
  mixer_.add_sounds(load_sounds(std::move(clips), sounds_dir, kRate));
  const auto loops = std::move(awaited_loops_);
  awaited_loops_.clear();
  for (const std::string& name : loops) play(name, true);
  if (loops_held()) loops_held_changed();  // a pause came before the sounds did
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

// Only the loops playing at the hold are held; a voice used again since plays on.
void SdlAudio::loops_held_changed() {
  if (open_) mixer_.hold_loops(loops_held());
}

void SdlAudio::play(std::string_view sound, bool loop) {
  if (!open_) return;
  if (!mixer_.knows(sound)) {
    if (awaiting_) {
      if (loop) awaited_loops_.emplace(sound);
      return;
    }
    if (unknown_.insert(std::string(sound)).second)
      std::fprintf(stderr, "audio: no sound named %.*s\n", static_cast<int>(sound.size()),
                   sound.data());
    return;
  }
  // The voice takes its volume before it starts, so that no sample plays at the last one's.
  (void)mixer_.play(sound, loop, volume_for(mixer_.is_music(sound)));
}

void SdlAudio::stop(std::string_view sound) {
  if (const auto it = awaited_loops_.find(sound); it != awaited_loops_.end())
    awaited_loops_.erase(it);
  mixer_.stop(sound);
}

void SdlAudio::stop_all() {
  awaited_loops_.clear();
  mixer_.stop_all();
}

bool SdlAudio::playing(std::string_view sound) const {
  return channels_playing(sound) > 0 || awaited_loops_.count(sound) > 0;
}

int SdlAudio::channels_playing(std::string_view sound) const {
  return mixer_.voices_playing(sound);
}

}  // namespace eng::sdl
