#pragma once
// SDL's community file of controller mappings, gamecontrollerdb.txt: which of a controller's
// buttons and sticks is A, B, the d-pad and the rest, for controllers SDL does not know itself
// (or knows wrongly).
#include <filesystem>
#include <vector>

namespace eng::sdl {

inline constexpr const char* kControllerMappingsFile = "gamecontrollerdb.txt";

// Adds the mappings of each folder's gamecontrollerdb.txt, the folders in order, so that a later
// one's mapping of a controller replaces an earlier one's (SDL_GAMECONTROLLERCONFIG, read as
// SDL starts, still wins over both). A folder without the file is passed over in silence, one
// whose file cannot be read or holds no mapping for this system is said in a line on standard
// error, and the game goes on. Controllers already plugged in that only these mappings make
// controllers are announced as plugged in. Call once SDL's controller subsystem has started and
// before events are first pumped.
void add_controller_mappings(const std::vector<std::filesystem::path>& folders);

}  // namespace eng::sdl
