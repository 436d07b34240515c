#pragma once
#include "engine/services.hpp"
#include "engine/storage.hpp"
#include "engine/world.hpp"
#include "game/settings.hpp"
#include "game/state/campaign.hpp"
#include "game/state/save_file.hpp"

namespace game {

// What the game keeps beside the world: the campaign and where it is saved, the platform's
// online services and the deployment's settings.
struct GameState {
  Campaign campaign;
  eng::Storage storage;
  bool save_failure_told = false;
  eng::Services* services = nullptr;  // none: the game runs offline
  // A browser page cannot close itself: there EXIT returns to the title instead.
  bool can_end_program = true;
  Settings settings;
};

inline GameState& state(eng::World& w) { return w.state<GameState>(); }
inline Campaign& campaign(eng::World& w) { return state(w).campaign; }
// The online services the run was given, or offline ones.
eng::Services& services(eng::World& w);

// Every save point writes the whole campaign. A failed write is said once on standard error;
// the previous save stays on disk.
void save_campaign(eng::World& w);

// Start-up's campaign side: score and tally to 0 and the save file read.
void start_up(eng::World& w);

}  // namespace game
