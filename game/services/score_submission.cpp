/*
 * Submits the campaign score before asking for the leaderboards, and does neither while signed
 * out.
 */
#include "game/services/score_submission.hpp"

#include "game/state/game_state.hpp"

namespace game {

void submit_score(eng::World& w) {
  eng::Services& s = services(w);
  if (!s.signed_in()) return;
  s.submit_score(state(w).settings.leaderboard_id, campaign(w).score);
  s.show_leaderboards();
}

}  // namespace game
