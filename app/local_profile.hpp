#pragma once
// What the game's own services take from the machine: who plays, and what day it is.
#include <string>

namespace app {

// The system's user name, or empty where there is none (a browser).
[[nodiscard]] std::string system_user_name();
// Today in the player's time zone, as YYYY-MM-DD (empty if the clock cannot say).
[[nodiscard]] std::string local_date();

}  // namespace app
