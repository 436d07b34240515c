/*
 * Ties the world to the caller's state, has each part of the game define its kinds, then loads the
 * scenes and applies the options to sound and window.
 */
#include "game/game.hpp"

#include "engine/scene.hpp"
#include "game/battle/battle.hpp"
#include "game/enemy/enemy.hpp"
#include "game/market/market.hpp"
#include "game/menu/credits.hpp"
#include "game/menu/leaderboard_button.hpp"
#include "game/menu/title.hpp"
#include "game/options/options_screen.hpp"
#include "game/player/player.hpp"
#include "game/services/services_entity.hpp"
#include "game/state/kinds.hpp"
#include "game/wheel/prize_wheel.hpp"
#include "game/world/world_kinds.hpp"

namespace game {

void register_game(eng::World& world, const std::filesystem::path& assets, GameState& state) {
  reserve_game_kinds(world);
  world.set_state(&state);
  // The callback refers to `state` itself, not to a copy, so the state must outlive the world.
  world.on_gui_overlay([&state](eng::World& w) { draw_save_notice(w, state.save_notice); });
  state.settings = load_settings(assets / kSettingsFile);
  register_services(world);
  register_world(world);
  register_enemy(world);
  register_player(world);
  register_battle(world);
  register_market(world);
  register_prize_wheel(world);
  register_title(world);
  register_leaderboard_button(world);
  register_credits(world);
  register_options_screen(world);
  for (const char* name : kSceneOrder)
    world.add_scene(eng::load_scene(assets / "scenes" / (std::string(name) + ".json")));
  // Reads the options through the world, so it has to follow `set_state` above.
  apply_options(world);
}

}  // namespace game
