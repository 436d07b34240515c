/*
 * Passes saves and options from the world's state to storage, audio and window; a failed write is
 * reported on the error stream and play goes on.
 */
#include "game/game_state.hpp"

#include <iostream>

#include "engine/offline_services.hpp"

namespace game {

eng::Services& services(eng::World& w) {
  // Stateless, so one serves every world that was given none.
  static eng::OfflineServices offline;
  eng::Services* s = state(w).services;
  return s ? *s : offline;
}

namespace {

// Each file that cannot be written is said once, with what the player keeps.
void tell_failed_write(bool& told, const eng::Storage& storage, const char* file, const char* kept) {
  if (told) return;
  told = true;
  std::cerr << "steelfront: could not write " << (storage.dir() / file).string() << "; " << kept << '\n';
}

}  // namespace

void save_campaign(eng::World& w) {
  GameState& g = state(w);
  if (!campaign_save(g.campaign, g.storage))
    tell_failed_write(g.save_failure_told, g.storage, kSaveFile, "the previous save is kept");
}

void apply_options(eng::World& w) {
  const Options& o = state(w).options;
  w.audio().set_mix(audio_mix(o));
  // A world without a window still gets its sound mix.
  if (eng::Window* window = w.window()) window->set_fullscreen(o.fullscreen);
}

void change_options(eng::World& w, const std::function<void(Options&)>& change) {
  GameState& g = state(w);
  // `change` runs twice, on the live and on the saved options, so it must set values, not flip
  // them: with fullscreen on live but off in the saved set, a flip would leave the two still
  // different.
  change(g.options);
  change(g.saved_options);
  apply_options(w);
  if (!save_options(g.saved_options, g.storage))
    tell_failed_write(g.options_failure_told, g.storage, kOptionsFile, "the options hold until the game ends");
}

void start_up(eng::World& w) {
  // A title track already playing carries on instead of being started a second time.
  if (!w.audio().playing("sndTitleMusic")) w.audio().play("sndTitleMusic", true);
  campaign_load(campaign(w), state(w).storage);
}

}  // namespace game
