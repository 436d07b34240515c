#pragma once
#include <filesystem>

#include "engine/world.hpp"

namespace game {

// The scenes in their order: the title's START and the market's BEGIN go to the next one.
inline constexpr const char* kSceneOrder[] = {"rTitle", "rBuy", "rLvl1", "rGarage", "rCredits"};

// Registers every entity kind and loads the scenes from `assets`/scenes.
void register_game(eng::World& world, const std::filesystem::path& assets);

}  // namespace game
