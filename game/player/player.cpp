#include "game/player/player.hpp"

#include "game/player/crewman.hpp"
#include "game/player/hull.hpp"
#include "game/player/projectiles.hpp"
#include "game/player/turret.hpp"

namespace game {

// Every part's pictures are among the sprites the game checks at start-up (asset_names.hpp).
void register_player(eng::World& w) {
  register_hull(w);
  register_turret(w);
  register_projectiles(w);
  register_crewman(w);
}

}  // namespace game
