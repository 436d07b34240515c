#include "game/player/player.hpp"

#include <stdexcept>

#include "game/player/hull.hpp"
#include "game/player/hull_look.hpp"

namespace game {

void register_player(eng::World& w) {
  // Every hull's picture must be there before a battle needs it.
  for (const HullLook& look : hull_looks()) {
    for (const char* s : {look.sprite, look.tracks}) {
      if (s && !w.sprites().find(s))
        throw std::runtime_error(std::string("assets: sprites.json has no sprite ") + s);
    }
  }
  register_hull(w);
  w.define(eng::Kind("oTurret1").depth(-2));
  w.define(eng::Kind("oPlayerSoldier"));
}

}  // namespace game
