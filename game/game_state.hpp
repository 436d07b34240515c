#pragma once
#include <functional>
#include <vector>

#include "engine/services.hpp"
#include "engine/storage.hpp"
#include "engine/world.hpp"
#include "game/battle/hud.hpp"
#include "game/options/options.hpp"
#include "game/settings.hpp"
#include "game/state/campaign.hpp"
#include "game/state/save_file.hpp"
#include "game/wheel/prize_wheel.hpp"

namespace game {

// What the game keeps beside the world: the campaign and where it is saved, the platform's
// online services, the deployment's settings and the player's options.
struct GameState {
  Campaign campaign;
  eng::Storage storage;
  bool save_failure_told = false;
  eng::Services* services = nullptr;  // none: the game runs offline
  Settings settings;
  HudLook hud;  // presentation only
  PrizePopup prize_popup;  // presentation only
  Options options;        // as this run uses them (the command line may override the file)
  Options saved_options;  // as options.ini holds them
  bool options_failure_told = false;
  // What the open options screen froze, to wake again when it closes.
  std::vector<eng::Handle> frozen_by_options;
};

inline GameState& state(eng::World& w) { return w.state<GameState>(); }
inline Campaign& campaign(eng::World& w) { return state(w).campaign; }
// The online services the run was given, or offline ones.
eng::Services& services(eng::World& w);

// Every save point writes the whole campaign. A failed write is said once on standard error;
// the previous save stays on disk.
void save_campaign(eng::World& w);

// Sends the options in use to the audio and the window.
void apply_options(eng::World& w);
// Changes options for this run and in options.ini, and applies them at once. A failed write is
// said once on standard error; the run goes on with the change.
void change_options(eng::World& w, const std::function<void(Options&)>& change);

// Start-up's campaign side: score and tally to 0 and the save file read.
void start_up(eng::World& w);

}  // namespace game
