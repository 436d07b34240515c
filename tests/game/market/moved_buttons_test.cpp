// Buttons do what their scene entries say they are for, wherever the entries put them: the
// game's own scenes with two page arrows, two catalogue cards and two menu buttons swapped.
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "../game_fixture.hpp"

using namespace eng::literals;
namespace fs = std::filesystem;

namespace {

// Swaps the positions of the first entries of `kind` with roles `a` and `b`.
void swap_places(nlohmann::json& scene, const std::string& kind, const std::string& a,
                 const std::string& b) {
  nlohmann::json *first = nullptr, *second = nullptr;
  for (auto& p : scene.at("placed")) {
    if (p.at("kind") != kind) continue;
    if (p.value("role", "") == a) first = &p;
    if (p.value("role", "") == b) second = &p;
  }
  ASSERT_TRUE(first && second) << kind << " " << a << " " << b;
  std::swap((*first)["x"], (*second)["x"]);
  std::swap((*first)["y"], (*second)["y"]);
}

class MovedButtons : public test::GameFixture {
 protected:
  fs::path assets() override {
    const fs::path moved = dir / "assets";
    fs::create_directories(moved / "scenes");
    fs::copy_file(test::source_assets() / game::kSettingsFile, moved / game::kSettingsFile);
    for (const auto& f : fs::directory_iterator(test::source_assets() / "scenes")) {
      nlohmann::json scene = nlohmann::json::parse(std::ifstream(f.path()));
      if (scene.at("name") == "rBuy") {
        swap_places(scene, "oDownArrow", "up", "down");
        swap_places(scene, "oBuyBox", "hull-left", "turret-right");
      }
      if (scene.at("name") == "rTitle") swap_places(scene, "oMenuButton", "start", "credits");
      std::ofstream(moved / "scenes" / f.path().filename()) << scene.dump(2);
    }
    return moved;
  }
  void open_market() {
    world.start();
    world.enter_scene_now("rBuy");
    frames(1);
    tap_on(*first(game::oBuildTankButton));
  }
};

}  // namespace

TEST_F(MovedButtons, APageArrowStepsItsOwnWayWhereverItStands) {
  open_market();
  const eng::Entity* up = world.nth(game::oDownArrow, 0);
  ASSERT_EQ(up->y(), 560);  // where the other one stands in the game's own scene
  EXPECT_EQ(up->yscale(), -1);
  tap_at(1208, 160);  // the arrow that pages on, now at the top
  EXPECT_EQ(first(game::oBuyGui)->num("page"_f), 1);
  tap_at(1208, 560);
  tap_at(1208, 560);
  EXPECT_EQ(first(game::oBuyGui)->num("page"_f), 6);
}

TEST_F(MovedButtons, ACardChoosesItsOwnPartWhereverItStands) {
  open_market();
  tap_at(288, 384);  // the right-hand turret card's button, in the upper left
  EXPECT_EQ(campaign().turret, 3);
  EXPECT_EQ(campaign().body, 0);
  tap_at(992, 672);  // the left-hand hull card's button, in the lower right
  EXPECT_EQ(campaign().body, 1);
  EXPECT_EQ(campaign().turret, 3);
}

TEST_F(MovedButtons, AMenuButtonDoesWhatItSaysWhereverItStands) {
  world.start();
  frames(1);
  tap_at(336, 544);  // CREDITS, where START stands in the game's own title
  frames(1);
  EXPECT_EQ(world.scene().name, "rCredits");
}
