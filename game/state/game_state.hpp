#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/services.hpp"
#include "engine/storage.hpp"
#include "engine/world.hpp"
#include "game/state/campaign.hpp"
#include "game/state/controls.hpp"
#include "game/state/options.hpp"
#include "game/state/save_file.hpp"
#include "game/state/save_notice.hpp"
#include "game/state/settings.hpp"

namespace game {

class LocalServices;

// An enemy that fired at the player's tank lately: where it stood then, and for how many more
// frames drawn the HUD marks it where the player cannot see it.
struct ShotMark {
  eng::Handle shooter;
  eng::Vec2 at;
  int frames_left = 0;
};
// Long enough to look where the mark points before the shot lands.
inline constexpr int kShotMarkFrames = 45;

// What the HUD remembers from frame to frame to flash a hit and mark enemy fire: kept beside
// the campaign, never saved. A new battle starts it afresh.
struct HudLook {
  double armor_seen = -1;  // armor at the last frame drawn; below 0 before the first
  double armor_full = 0;   // the most armor seen this battle: a full bar
  int hit_flash_frames = 0;
  std::vector<ShotMark> shot_marks;  // one for each shooter
};

// The short popup that says what a spin of the prize wheel just paid ("+100 WAR FUNDS"): kept
// beside the campaign for the frames it shows, never saved.
struct PrizePopup {
  std::string text;
  int frames_left = 0;
};

// What the game keeps beside the world: the campaign and where it is saved, the platform's
// online services, the deployment's settings and the player's options.
struct GameState {
  Campaign campaign;
  eng::Storage storage;
  eng::Services* services = nullptr;  // none: the game runs offline
  // The game's own stand-ins for a platform's services, when they serve this run (their
  // screens report back to them).
  LocalServices* local_services = nullptr;
  // A browser page cannot close itself: there EXIT returns to the title instead.
  bool can_end_program = true;
  Settings settings;
  SaveNotice save_notice;
  HudLook hud;             // presentation only
  PrizePopup prize_popup;  // presentation only
  Options options;         // as this run uses them (the command line may override the file)
  Options saved_options;   // as options.ini holds them
  bool options_failure_told = false;
  Controls controls;  // as controls.ini holds them
  bool controls_failure_told = false;
  // What the open options screen froze, to wake again when it closes.
  std::vector<eng::Handle> frozen_by_options;
  // Counts the starts of the running score (every start-up): the local leaderboard keeps one
  // place per run.
  std::uint64_t run = 0;
};

inline GameState& state(eng::World& w) { return w.state<GameState>(); }
inline Campaign& campaign(eng::World& w) { return state(w).campaign; }
// The online services the run was given, or offline ones.
eng::Services& services(eng::World& w);

// `shooter` has just fired at the player's tank: the HUD marks it for a while if it stands out
// of sight. Drawing only: no rule reads it.
void mark_shot(eng::World& w, const eng::Entity& shooter);

// Every save point writes the whole campaign. A failed save leaves the previous one on disk,
// keeps this run's campaign for the next start-up and shows a notice at the first failure of
// a run of them.
void save_campaign(eng::World& w);

// Sends the options in use to the audio and the window.
void apply_options(eng::World& w);
// A short vibration (see eng::Window), unless the options turn vibration off.
void vibrate(eng::World& w, double strength, int milliseconds);
// Changes options for this run and in options.ini, and applies them at once. A failed write is
// said once on standard error; the run goes on with the change.
void change_options(eng::World& w, const std::function<void(Options&)>& change);
// The same for what needs nothing applied (the hints done): the window and the sound are left
// as they are, fullscreen by F11 included.
void keep_options(eng::World& w, const std::function<void(Options&)>& change);

// Reads controls.ini and binds the keys and buttons it gives. A damaged file is kept aside
// (controls.ini.damaged), said once on standard error, and written afresh.
void load_controls(eng::World& w);
// Changes the bindings in use and in controls.ini, as change_options does the options.
void change_controls(eng::World& w, const Controls& controls);

// Start-up's campaign side: score and tally to 0 and the save file read; a new run begins.
void start_up(eng::World& w);

}  // namespace game
