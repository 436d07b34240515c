#include "game/game.hpp"

#include "engine/scene.hpp"
#include "game/battle/battle.hpp"
#include "game/enemy/enemy.hpp"
#include "game/player/player.hpp"
#include "game/world/world_kinds.hpp"

namespace game {

void register_game(eng::World& world, const std::filesystem::path& assets, GameState& state) {
  world.set_state(&state);
  register_world(world);
  register_enemy(world);
  register_player(world);
  register_battle(world);
  for (const char* name : kSceneOrder)
    world.add_scene(eng::load_scene(assets / "scenes" / (std::string(name) + ".json")));
  world.on_game_start(start_up);
}

}  // namespace game
