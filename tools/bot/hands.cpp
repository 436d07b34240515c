/*
 * Passes keys to the game's input and remembers which are down, so a repeated hold sends nothing.
 */
#include "tools/bot/hands.hpp"

namespace bot {

void Hands::next_frame() {
  for (int code : pressed_) {
    input_.key_up(code);
    held_.erase(code);
  }
  pressed_.clear();
}

void Hands::hold(int code, bool down) {
  if (down == holds(code)) return;
  if (down) {
    input_.key_down(code);
    held_.insert(code);
  } else {
    input_.key_up(code);
    held_.erase(code);
  }
}

void Hands::press(int code) {
  if (holds(code)) return;
  hold(code, true);
  pressed_.push_back(code);
}

void Hands::tap(eng::Vec2 gui) { input_.tap(gui); }

void Hands::let_go_of_everything() {
  // Goes over a copy, because hold erases from held_ as the loop runs.
  for (int code : std::set<int>(held_)) hold(code, false);
  pressed_.clear();
}

}  // namespace bot
