/*
 * Checks that the battle sprites of the player's hulls, track marks and turrets are loaded, then
 * registers the player's kinds. The sprite table must be filled before this runs; a missing name
 * throws before any kind is registered.
 */
#include "game/player/player.hpp"

#include <stdexcept>

#include "game/player/crewman.hpp"
#include "game/player/hull.hpp"
#include "game/player/hull_look.hpp"
#include "game/player/projectiles.hpp"
#include "game/player/turret.hpp"
#include "game/state/catalogue.hpp"

namespace game {

void register_player(eng::World& w) {
  // Every hull's picture must be there before a battle needs it.
  for (int id = 0; id <= kPartCount; ++id) {
    const HullLook look = hull_look(id);
    for (const char* s :
         {look.sprite, look.tracks, turret_picture(id, PictureUse::Battle).sprite}) {
      // A null name asks for no sprite of its own and is skipped.
      if (s && !w.sprites().find(s))
        throw std::runtime_error(std::string("assets: sprites.json has no sprite ") + s);
    }
  }
  register_hull(w);
  register_turret(w);
  register_projectiles(w);
  register_crewman(w);
}

}  // namespace game
