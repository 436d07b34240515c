#pragma once
// Back-ends for running without a window or sound device: nothing is heard or shown, but a
// looping sound is still known to be playing, as the game's rules ask.
#include <set>
#include <string>

#include "engine/audio.hpp"
#include "engine/effects.hpp"

namespace eng {

class SilentAudio final : public Audio {
 public:
  void play(std::string_view s, bool loop) override {
    if (loop) looping_.insert(std::string(s));
  }
  void stop(std::string_view s) override { looping_.erase(std::string(s)); }
  void stop_all() override { looping_.clear(); }
  [[nodiscard]] bool playing(std::string_view s) const override {
    return looping_.contains(std::string(s));
  }

 private:
  std::set<std::string> looping_;
};

class NoEffects final : public Effects {
 public:
  void burst(EffectKind, EffectSize, Vec2, Color) override {}
  void update_and_draw(Canvas&, bool) override {}
  void clear() override {}
};

}  // namespace eng
