#pragma once
#include "engine/storage.hpp"
#include "engine/world.hpp"
#include "game/state/campaign.hpp"
#include "game/state/save_file.hpp"

namespace game {

// What the game keeps beside the world: the campaign and where it is saved.
struct GameState {
  Campaign campaign;
  eng::Storage storage;
  bool save_failure_told = false;
};

inline GameState& state(eng::World& w) { return w.state<GameState>(); }
inline Campaign& campaign(eng::World& w) { return state(w).campaign; }

// Every save point writes the whole campaign. A failed write is said once on standard error;
// the previous save stays on disk.
void save_campaign(eng::World& w);

// Start-up's campaign side: score and tally to 0 and the save file read.
void start_up(eng::World& w);

}  // namespace game
