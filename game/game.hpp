#pragma once
#include <filesystem>
#include <string_view>

#include "engine/world.hpp"
#include "game/services/leaderboard.hpp"
#include "game/state/game_state.hpp"
#include "game/state/options.hpp"
#include "game/state/save_file.hpp"

namespace game {

// The scenes in their order: the title's START and the market's BEGIN go to the next one.
inline constexpr const char* kSceneOrder[] = {"rTitle", "rBuy", "rLvl1", "rGarage", "rCredits"};

// Every file the game writes in its data folder.
inline constexpr std::string_view kDataFiles[] = {kSaveFile, kOptionsFile, kBoardFile,
                                                  kControlsFile};

// Registers every entity kind, loads the scenes from `assets`/scenes and ties the world to the
// game's state, whose start-up then runs at every start of the game.
void register_game(eng::World& world, const std::filesystem::path& assets, GameState& state);

}  // namespace game
