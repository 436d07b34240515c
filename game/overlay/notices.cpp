/*
 * Plays the shared button click, and clears every oNotEnoughFunds before creating a new one, so
 * that notices don't pile up.
 */
#include "game/overlay/notices.hpp"

#include "game/state/asset_names.hpp"
#include "game/state/kinds.hpp"

namespace game {

void button_sound(eng::World& w) { w.audio().play(sndButtonPress, false); }

void replace_short_funds_notice(eng::World& w, eng::Vec2 at) {
  w.for_each(oNotEnoughFunds, [&](eng::Entity& n) { w.remove(n); });
  w.create(oNotEnoughFunds, at.x, at.y, -10.0);
}

}  // namespace game
