#pragma once
// The options' second page: every action of the battle with its key and its controller
// button. Choosing an action waits for the next key or button, which it then does (taking it
// from whichever action had it, in exchange); "Reset to defaults" gives back the table the
// README lists.
#include "game/options/options_page.hpp"

namespace game {

// Fields the options screen gives its entity for the page: the action waiting for its key (or
// -1), and how many frames it still waits.
inline constexpr const char* kListeningField = "listening";
inline constexpr const char* kListenLeftField = "listen_left";

extern const OptionsPage kControlsPage;

}  // namespace game
