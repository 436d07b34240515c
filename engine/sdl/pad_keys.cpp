/*
 * Keeps a set of holders for each key code and tells Input only when a set stops being empty or
 * becomes empty.
 */
#include "engine/sdl/pad_keys.hpp"

namespace eng::sdl {

void PadKeys::hold(int pad, int source, int code, bool on, Input& input) {
  auto& held_by = holders_[code];
  const bool was_held = !held_by.empty();
  if (on) {
    held_by.insert({pad, source});
  } else {
    held_by.erase({pad, source});
  }
  const bool is_held = !held_by.empty();
  if (is_held && !was_held) input.key_down(code);
  if (!is_held && was_held) input.key_up(code);
}

void PadKeys::release_pad(int pad, Input& input) {
  for (auto& [code, held_by] : holders_) {
    // Sets stay in the map once emptied; without this skip their keys would be sent up again.
    if (held_by.empty()) continue;
    std::erase_if(held_by, [pad](const Holder& h) { return h.pad == pad; });
    if (held_by.empty()) input.key_up(code);
  }
}

}  // namespace eng::sdl
