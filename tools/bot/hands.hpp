#pragma once
// The bot's hands: keys held and let go, presses and taps, all through the game's input as a
// player's fingers give them, so that a recording replays them.
#include <set>
#include <vector>

#include "engine/geometry.hpp"
#include "engine/input.hpp"

namespace bot {

class Hands {
 public:
  explicit Hands(eng::Input& input) : input_(input) {}
  // Before each frame: lets go of the keys pressed for the frame before.
  void next_frame();
  // Holds a key down, or lets it go; nothing when it is already so.
  void hold(int code, bool down);
  // Down for this frame, up at the next.
  void press(int code);
  void tap(eng::Vec2 gui);
  void let_go_of_everything();
  [[nodiscard]] bool holds(int code) const { return held_.count(code) > 0; }

 private:
  eng::Input& input_;
  std::set<int> held_;
  std::vector<int> pressed_;
};

}  // namespace bot
