#include "game/game.hpp"

#include "engine/scene.hpp"

namespace game {

void register_game(eng::World& world, const std::filesystem::path& assets) {
  for (const char* name : kSceneOrder)
    world.add_scene(eng::load_scene(assets / "scenes" / (std::string(name) + ".json")));
}

}  // namespace game
