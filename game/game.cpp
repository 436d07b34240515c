/*
 * Sets the game up inside an engine world in one pass: names are checked, the shared state is
 * attached, the entity kinds are defined, then the scenes are loaded and the options and controls
 * follow. The order matters, because later steps are handed only the world and reach the state
 * through it. A failed check throws, so the steps after it do not run.
 */
#include "game/game.hpp"

#include <algorithm>
#include <stdexcept>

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
#include "game/sounds/sound_bank.hpp"
#include "game/state/asset_names.hpp"
#include "game/state/kinds.hpp"
#include "game/state/scene_properties.hpp"
#include "game/wheel/prize_wheel.hpp"
#include "game/world/world_kinds.hpp"

namespace game {
namespace {

// A scene file's properties are the game's own: a misspelt one stops the start with its name.
eng::SceneDef checked(eng::SceneDef scene) {
  // The first unknown property throws, so a rejected scene never reaches add_scene.
  for (const std::string& p : scene.properties)
    if (std::find(std::begin(kSceneProperties), std::end(kSceneProperties), p) ==
        std::end(kSceneProperties))
      throw std::runtime_error("scenes: " + scene.file + ": properties: unknown property " + p);
  return scene;
}

// Every sprite and sound the code names is there, before anything runs that could need it.
void check_asset_names(const eng::World& w) {
  for (std::string_view s : kSpriteNames)
    if (!w.sprites().find(s))
      throw std::runtime_error("assets: sprites.json has no sprite " + std::string(s));
  const auto& bank = sound_names();
  for (std::string_view s : kSoundNames)
    if (std::find(bank.begin(), bank.end(), s) == bank.end())
      throw std::runtime_error("sounds: the sound bank has no sound " + std::string(s));
}

}  // namespace

void register_game(eng::World& world, const std::filesystem::path& assets, GameState& state) {
  reserve_game_kinds(world);
  check_asset_names(world);
  // The world gets a pointer and the overlay below captures the same object by reference, so the
  // caller's state must outlive their use.
  world.set_state(&state);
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
  // Adding order is play order: rBuy is followed by rLvl1. A throw here leaves the earlier scenes
  // already added.
  for (const char* name : kSceneOrder)
    world.add_scene(checked(eng::load_scene(assets / "scenes" / (std::string(name) + ".json"))));
  apply_options(world);
  load_controls(world);
}

}  // namespace game
