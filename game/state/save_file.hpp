#pragma once
#include "engine/storage.hpp"
#include "game/state/campaign.hpp"

namespace game {

inline constexpr const char* kSaveFile = "savedata.ini";
inline constexpr const char* kSaveSection = "save1";

// Start-up's load: score, tally and the run's counts back to 0, then every saved value read with
// its default (a missing or damaged file gives the fresh-install values). Fuel is read but never
// written, the tally written but never read, so fuel comes back full and the tally at 0. The
// counters the game spends or shows (funds, stars, spins, shells, rounds, trucks, fuel) are brought
// into 0 to far beyond what play collects (trucks at most 999).
void campaign_load(Campaign& c, const eng::Storage& storage);

// Why a save would not load as it was written: it holds no campaign (no key of its section),
// or a number of it is no number, which the load would take for the fresh-install value.
// Empty when it loads whole.
[[nodiscard]] std::string save_problem(const eng::IniFile& ini);

// Writes the whole campaign and commits the file. False when it could not be written; the
// file on disk is then the one of the previous save.
[[nodiscard]] bool campaign_save(const Campaign& c, const eng::Storage& storage);

}  // namespace game
