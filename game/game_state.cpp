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

void save_campaign(eng::World& w) {
  GameState& g = state(w);
  if (campaign_save(g.campaign, g.storage) || g.save_failure_told) return;
  g.save_failure_told = true;
  std::cerr << "steelfront: could not write " << (g.storage.dir() / kSaveFile).string()
            << "; the previous save is kept\n";
}

void start_up(eng::World& w) {
  if (!w.audio().playing("sndTitleMusic")) w.audio().play("sndTitleMusic", true);
  campaign_load(campaign(w), state(w).storage);
  ++state(w).run;
}

}  // namespace game
