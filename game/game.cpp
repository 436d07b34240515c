#include "game/game.hpp"

#include "engine/scene.hpp"
#include "game/battle/battle.hpp"
#include "game/enemy/enemy.hpp"
#include "game/market/market.hpp"
#include "game/pending_kinds.hpp"
#include "game/player/player.hpp"
#include "game/title/title.hpp"
#include "game/world/world_kinds.hpp"

namespace game {

void register_game(eng::World& world, const std::filesystem::path& assets, GameState& state) {
  world.set_state(&state);
  register_world(world);
  register_enemy(world);
  register_player(world);
  register_battle(world);
  register_market(world);
  register_title(world);
  register_pending_kinds(world);
  for (const char* name : kSceneOrder)
    world.add_scene(eng::load_scene(assets / "scenes" / (std::string(name) + ".json")));
}

}  // namespace game
