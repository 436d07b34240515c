#include "engine/sdl/sdl_audio.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace eng::sdl {
namespace {

constexpr int kChunkFrames = 1024;  // about 23 ms at 44.1 kHz
// Each channel plays below full scale and the limiter catches what many channels add up to.
constexpr int kChannelVolume = MIX_MAX_VOLUME * 5 / 8;
constexpr int kOneShotGroup = 1, kLoopGroup = 2;

bool use_dummy_driver() {
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

bool open_mixer() {
  return Mix_OpenAudio(44100, AUDIO_F32SYS, 2, kChunkFrames) == 0;
}

}  // namespace

SdlAudio::SdlAudio(bool silent, const std::vector<SoundClip>& clips,
                   const std::filesystem::path& sounds_dir) {
  if (silent || !open_device()) return;
  open_ = true;
  Mix_AllocateChannels(kChannels);
  Mix_Volume(-1, volume_for(false));
  int channels = 0;
  Mix_QuerySpec(&device_.rate, &device_.format, &channels);
  device_.channels = channels;
  limiter_ = Limiter(device_.rate);
  if (device_.format == AUDIO_F32SYS) Mix_SetPostMix(&SdlAudio::limit, this);
  sounds_ = load_sounds(clips, sounds_dir, device_);
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_SetPostMix(nullptr, nullptr);
  sounds_.clear();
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

void SdlAudio::limit(void* self, Uint8* stream, int bytes) {
  auto* audio = static_cast<SdlAudio*>(self);
  const auto frame_bytes = sizeof(float) * static_cast<std::size_t>(audio->device_.channels);
  audio->limiter_.process(reinterpret_cast<float*>(stream),
                          static_cast<std::size_t>(bytes) / frame_bytes, audio->device_.channels);
}

const Mix_Chunk* SdlAudio::find(std::string_view sound) const {
  auto it = sounds_.find(std::string(sound));
  return it == sounds_.end() ? nullptr : it->second.chunk.get();
}

Mix_Chunk* SdlAudio::find(std::string_view sound) {
  auto it = sounds_.find(std::string(sound));
  if (it != sounds_.end()) return it->second.chunk.get();
  if (open_ && unknown_.insert(std::string(sound)).second)
    std::fprintf(stderr, "audio: no sound named %.*s\n", static_cast<int>(sound.size()),
                 sound.data());
  return nullptr;
}

bool SdlAudio::on_channel(int channel, const Mix_Chunk* chunk) const {
  return chunk && Mix_Playing(channel) && Mix_GetChunk(channel) == chunk;
}

int SdlAudio::volume_for(bool music) const {
  const Mix& m = mix();
  const double level = m.muted ? 0 : std::clamp(music ? m.music : m.effects, 0.0, 1.0);
  return static_cast<int>(std::lround(kChannelVolume * level));
}

int SdlAudio::volume_of(std::string_view sound) const {
  const Mix_Chunk* chunk = find(sound);
  for (int c = 0; c < kChannels; ++c)
    if (on_channel(c, chunk)) return Mix_Volume(c, -1);
  return -1;
}

void SdlAudio::mix_changed() {
  if (!open_) return;
  for (int c = 0; c < kChannels; ++c) Mix_Volume(c, volume_for(music_[c]));
}

// Only the loops playing at the hold are held; a channel reused since plays on.
void SdlAudio::loops_held_changed() {
  if (!open_) return;
  for (int c = 0; c < kChannels; ++c) {
    if (loops_held()) {
      held_[c] = looping_[c] && Mix_Playing(c) && !Mix_Paused(c);
      if (held_[c]) Mix_Pause(c);
    } else if (held_[c]) {
      held_[c] = false;
      Mix_Resume(c);
    }
  }
}

bool SdlAudio::held(std::string_view sound) const {
  const Mix_Chunk* chunk = find(sound);
  for (int c = 0; c < kChannels; ++c)
    if (on_channel(c, chunk) && held_[c] && Mix_Paused(c)) return true;
  return false;
}

// A silent channel, or else the oldest one-shot, which gives way.
int SdlAudio::free_channel() const {
  for (int c = 0; c < kChannels; ++c)
    if (!Mix_Playing(c)) return c;
  return Mix_GroupOldest(kOneShotGroup);
}

void SdlAudio::play(std::string_view sound, bool loop) {
  Mix_Chunk* chunk = find(sound);
  if (!chunk) return;
  const bool music = sounds_.find(std::string(sound))->second.music;
  if (loop) {
    for (int c = 0; c < kChannels; ++c)
      if (looping_[c] && on_channel(c, chunk)) return;
  }
  // The channel takes its volume before it starts, so that no sample plays at the last one's.
  const int channel = free_channel();
  if (channel < 0) return;
  Mix_Volume(channel, volume_for(music));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return;
  Mix_GroupChannel(channel, loop ? kLoopGroup : kOneShotGroup);
  looping_[channel] = loop;
  held_[channel] = false;
  music_[channel] = music;
}

void SdlAudio::stop(std::string_view sound) {
  const Mix_Chunk* chunk = static_cast<const SdlAudio*>(this)->find(sound);
  for (int c = 0; c < kChannels; ++c)
    if (on_channel(c, chunk)) Mix_HaltChannel(c);
}

void SdlAudio::stop_all() {
  if (open_) Mix_HaltChannel(-1);
}

bool SdlAudio::playing(std::string_view sound) const { return channels_playing(sound) > 0; }

int SdlAudio::channels_playing(std::string_view sound) const {
  const Mix_Chunk* chunk = find(sound);
  int n = 0;
  for (int c = 0; c < kChannels; ++c) n += on_channel(c, chunk) ? 1 : 0;
  return n;
}

}  // namespace eng::sdl
