#pragma once
#include <filesystem>

#include "engine/world.hpp"
#include "game/state/game_state.hpp"

namespace game {

// The scenes in their order: the title's START and the market's BEGIN go to the next one.
inline constexpr const char* kSceneOrder[] = {"rTitle", "rBuy", "rLvl1", "rGarage", "rCredits"};

// Registers every entity kind, loads the scenes from `assets`/scenes and ties the world to the
// game's state, whose start-up then runs at every start of the game.
void register_game(eng::World& world, const std::filesystem::path& assets, GameState& state);

}  // namespace game
