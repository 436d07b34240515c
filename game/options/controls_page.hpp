#pragma once
// The options' second page: every action of the battle with its key and its controller
// button. Choosing an action waits for the next key or button, which it then does (taking it
// from whichever action had it, in exchange); "Reset to defaults" gives back the table the
// README lists.
#include <vector>

#include "engine/world.hpp"

namespace game {

// Fields the options screen gives its entity for the page: whether it shows, the action
// waiting for its key (or -1), and how many frames it still waits.
inline constexpr const char* kControlsPageField = "controls_page";
inline constexpr const char* kListeningField = "listening";
inline constexpr const char* kListenLeftField = "listen_left";

[[nodiscard]] bool controls_page_shown(eng::Entity& options);
void show_controls_page(eng::World& w, eng::Entity& options, bool shown);
void controls_page_draw(eng::World& w, eng::Entity& options);
void controls_page_tap(eng::World& w, eng::Entity& options);
void controls_page_buttons(eng::World& w, eng::Entity& options, std::vector<eng::FocusButton>& out);
// Takes the key or button pressed for the action waiting for one.
void controls_page_update(eng::World& w, eng::Entity& options);
// Whether an action is waiting for its key: the keys that close the screen wait too.
[[nodiscard]] bool controls_page_listening(eng::Entity& options);

}  // namespace game
