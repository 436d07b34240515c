#pragma once
#include <string_view>

namespace eng {

// How loud the sounds play: music and effects each from 0 (silent) to 1 (as made); muted
// silences both without stopping anything, so that the music goes on where it is.
struct Mix {
  double music = 1;
  double effects = 1;
  bool muted = false;
  friend bool operator==(const Mix&, const Mix&) = default;
};

// Named sounds (sndTankShot, snd_heavymg, sndTitleMusic ...), once or looping.
class Audio {
 public:
  virtual ~Audio() = default;
  virtual void play(std::string_view sound, bool loop) = 0;
  virtual void stop(std::string_view sound) = 0;
  virtual void stop_all() = 0;
  [[nodiscard]] virtual bool playing(std::string_view sound) const = 0;

  // Takes effect at once, on what is playing too.
  void set_mix(const Mix& mix) {
    mix_ = mix;
    mix_changed();
  }
  [[nodiscard]] const Mix& mix() const { return mix_; }

  // Holds every loop playing now where it is, for a paused game: a held loop is silent but
  // still counts as playing, and stop() or stop_all() ends it as usual. One-shots play out,
  // and sounds played meanwhile play as usual.
  void hold_loops() {
    if (loops_held_) return;
    loops_held_ = true;
    loops_held_changed();
  }
  // The held loops go on from where they were.
  void release_loops() {
    if (!loops_held_) return;
    loops_held_ = false;
    loops_held_changed();
  }
  [[nodiscard]] bool loops_held() const { return loops_held_; }

 protected:
  // Back-ends that make a sound apply mix() here.
  virtual void mix_changed() {}
  // ... and hold or release their loops here, as loops_held() says.
  virtual void loops_held_changed() {}

 private:
  Mix mix_;
  bool loops_held_ = false;
};

}  // namespace eng
