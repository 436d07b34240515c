// What the game's code and scene files name is there when the game starts, or the start stops
// with the name: a sprite or sound the code uses, a property a scene file gives its scene.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "../game_fixture.hpp"

namespace fs = std::filesystem;

namespace {

class AssetNames : public test::GameFixture {
 protected:
  // Each test starts the game itself, on what it changed.
  void SetUp() override {
    fs::create_directories(dir);
    state.services = &services;
  }
  // The message the start stops with, if any.
  std::string start_up(const fs::path& assets) {
    try {
      game::register_game(world, assets, state);
      world.start();
    } catch (const std::runtime_error& e) {
      return e.what();
    }
    return {};
  }
};

}  // namespace

// The wheel's spin button is drawn only once the wheel is open, long after the start.
TEST_F(AssetNames, ASpriteTheCodeUsesThatTheListLacksStopsTheStartWithItsName) {
  const eng::SpriteCatalog all = sprites;
  sprites = {};
  for (eng::SpriteId id = 0; id < all.size(); ++id)
    if (all.info(id).name != "sWheelSpin") sprites.add(all.info(id));
  EXPECT_EQ(start_up(test::source_assets()), "assets: sprites.json has no sprite sWheelSpin");
}

TEST_F(AssetNames, AnUnknownScenePropertyStopsTheStartWithTheFileAndTheProperty) {
  const fs::path assets = dir / "assets";
  fs::create_directories(assets / "scenes");
  fs::copy_file(test::source_assets() / game::kSettingsFile, assets / game::kSettingsFile);
  for (const auto& f : fs::directory_iterator(test::source_assets() / "scenes"))
    fs::copy_file(f.path(), assets / "scenes" / f.path().filename());
  const fs::path battle = assets / "scenes" / "rLvl1.json";
  nlohmann::json scene = nlohmann::json::parse(std::ifstream(battle));
  scene["properties"] = {"battlefeild"};
  std::ofstream(battle, std::ios::trunc) << scene.dump(2);
  EXPECT_EQ(start_up(assets),
            "scenes: " + battle.string() + ": properties: unknown property battlefeild");
}
