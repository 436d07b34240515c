#pragma once
// The game in a browser page (the WebAssembly build only).
#include <filesystem>
#include <optional>

#include "app/options.hpp"
#include "app/session.hpp"
#include "engine/script.hpp"
#include "engine/sprites.hpp"

namespace app {

// Opens the game and hands its loop to the browser's frame callback, then returns at once:
// the page keeps running it. `o` carries the seed already chosen. The page's script reaches
// the game through the functions below.
int run_in_browser(Options o, const std::filesystem::path& assets,
                   const eng::SpriteCatalog& sprites, std::optional<eng::Script> script,
                   const PlayerOptions& player_options);

}  // namespace app

extern "C" {
// The game's state as --dump writes it, as JSON text; valid until the next call.
const char* sf_dump();
// Whether the game has ended (the frames asked for have run); its dump is then final.
int sf_finished();
// The page was hidden or shown: hiding it pauses a battle and writes the campaign, as losing
// focus does on the desktop; a hidden page runs no frames, and counts time afresh after.
void sf_set_hidden(int hidden);
}
