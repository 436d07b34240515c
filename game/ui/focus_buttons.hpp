#pragma once
// How the screens' buttons offer themselves to the keyboard's and the controller's focus.
#include <vector>

#include "engine/world.hpp"

namespace game {

using FirstFocus = bool (*)(eng::World&, const eng::Entity&);

// The entity's own button, where it stands, while it is visible: the screen's first focus
// while `first` says so.
inline eng::FocusHandler own_button(FirstFocus first) {
  return [first](eng::World& w, eng::Entity& e, std::vector<eng::FocusButton>& out) {
    if (e.visible) out.push_back({w.gui_box(e), 0, first && first(w, e)});
  };
}

// Always the first focus of its screen.
inline bool always_first(eng::World&, const eng::Entity&) { return true; }

// A button drawn at `shown_at` rather than where it stands (see shown_place.hpp).
inline eng::FocusButton shown_button(const eng::World& w, const eng::Entity& e, eng::Vec2 shown_at,
                                     bool first = false) {
  const eng::Vec2 from = w.scene_to_gui(e.pos()), to = w.scene_to_gui(shown_at);
  return {w.gui_box(e).translated(to.x - from.x, to.y - from.y), 0, first};
}

}  // namespace game
