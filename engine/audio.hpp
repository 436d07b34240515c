#pragma once
#include <string_view>

namespace eng {

// Named sounds (sndTankShot, snd_heavymg, sndTitleMusic ...), once or looping.
class Audio {
 public:
  virtual ~Audio() = default;
  virtual void play(std::string_view sound, bool loop) = 0;
  virtual void stop(std::string_view sound) = 0;
  virtual void stop_all() = 0;
  [[nodiscard]] virtual bool playing(std::string_view sound) const = 0;
};

}  // namespace eng
