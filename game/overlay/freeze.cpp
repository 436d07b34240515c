/*
 * Puts everything but the overlay to sleep, then wakes obj_googleservices, which the first step
 * took along.
 */
#include "game/overlay/freeze.hpp"

#include "game/state/kinds.hpp"

namespace game {

void freeze_behind(eng::World& w, const eng::Entity& overlay) {
  w.deactivate_all_except(&overlay);
  w.for_each(obj_googleservices, [&](eng::Entity& s) { w.activate(s); });
}

}  // namespace game
