// What a player sees of a battle, read back from the SDL back-end's screenshots on the offscreen
// driver: the frozen battle under an offer, the tank under a canopy, and the pause screen only
// once the window has had focus and lost it.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "../../engine/sdl/offscreen.hpp"
#include "../../temp_path.hpp"
#include "../battle_tank.hpp"
#include "engine/keys.hpp"
#include "engine/recording_services.hpp"
#include "engine/sdl/sdl_platform.hpp"
#include "engine/world.hpp"
#include "game/battle/pause.hpp"
#include "game/game.hpp"
#include "game/state/game_state.hpp"
#include "game/state/kinds.hpp"

namespace {

namespace fs = std::filesystem;
using test::Picture;
using test::Pixel;

class BattleLookTest : public ::testing::TestWithParam<const char*> {
 protected:
  fs::path assets = SF_BUILT_ASSETS;
  fs::path dir = test::test_temp_path("look");
  eng::SpriteCatalog sprites = eng::SpriteCatalog::load(assets / "sprites.json");
  std::unique_ptr<eng::sdl::SdlPlatform> sdl;
  std::unique_ptr<eng::World> world;
  std::unique_ptr<game::GameState> state;
  eng::RecordingServices services;
  test::Screenshots screenshots{dir};

  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir / "save");
    sdl = std::make_unique<eng::sdl::SdlPlatform>(test::offscreen_options(assets, GetParam()),
                                                  sprites, std::vector<eng::SoundClip>{});
    world = std::make_unique<eng::World>(sdl->platform());
    state = std::make_unique<game::GameState>(
        game::GameState{game::Campaign{}, eng::Storage(dir / "save")});
    state->services = &services;
    world->rng().reseed(3);
    game::register_game(*world, assets, *state);
    world->start();
    test::give_battle_tank(state->campaign);
    world->enter_scene_now("rLvl1");
  }
  void TearDown() override {
    world.reset();
    sdl.reset();
    fs::remove_all(dir);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world->step();
  }
  // Frames with the window's events pumped into the input first, as the app's loop does.
  void pumped_frames(int n) {
    for (int i = 0; i < n; ++i) {
      ASSERT_TRUE(sdl->pump(world->input()));
      world->step();
    }
  }
  static void window_event(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    SDL_PushEvent(&e);
  }
  Picture shot() { return screenshots.take(*sdl); }
  eng::Entity& hull() { return *world->first(game::oTank1); }
  void press(int code) {
    world->input().key_down(code);
    frames(1);
    world->input().key_up(code);
    frames(1);
  }
};

// Pixels of the box where `b` is not `a` darkened by `k`, within a slack.
int not_dimmed(const Picture& a, const Picture& b, double k, int left, int top, int right,
               int bottom) {
  int n = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) {
      const Pixel p = a.at(x, y);
      const Pixel dim{static_cast<int>(p.r * k), static_cast<int>(p.g * k),
                      static_cast<int>(p.b * k)};
      n += test::near(b.at(x, y), dim, 8) ? 0 : 1;
    }
  return n;
}

int differing(const Picture& a, const Picture& b, int slack, int left, int top, int right,
              int bottom) {
  int n = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) n += test::near(a.at(x, y), b.at(x, y), slack) ? 0 : 1;
  return n;
}

TEST_P(BattleLookTest, AnOfferShowsTheFrozenBattleDimmedBehindItUntilItCloses) {
  frames(20);
  const Picture battle = shot();
  state->campaign.ammo = 0;
  press(eng::key::Space);
  ASSERT_NE(world->first(game::oOutOfAmmo), nullptr);
  const Picture frozen = shot();
  frames(15);  // the offer takes an answer after half a second
  const Picture later = shot();
  ASSERT_TRUE(battle.loaded() && frozen.loaded() && later.loaded());
  // Left and right of the offer's panel and below the band: the battle of the last frame
  // before the freeze, darkened (the tank and its pads among it), not bare ground.
  // The frozen scene's own dimming, and the offer's fade over it.
  constexpr double kDimmed = 0.4 * 0.4;
  EXPECT_LT(not_dimmed(battle, frozen, kDimmed, 0, 80, 320, 720), 320 * 640 / 100);
  EXPECT_LT(not_dimmed(battle, frozen, kDimmed, 960, 80, 1280, 720), 320 * 640 / 100);
  EXPECT_EQ(differing(frozen, later, 2, 0, 0, 1280, 720), 0) << "the frozen scene stays still";
  press(eng::key::Y);
  frames(2);
  const Picture resumed = shot();
  EXPECT_GT(differing(frozen, resumed, 30, 0, 80, 320, 720), 320 * 640 / 4) << "bright again";
}

TEST_P(BattleLookTest, TheTankShowsThroughACanopyOverIt) {
  frames(2);
  // A tree off the road with nothing else near it; the tank drives in under it, up to its
  // trunk, and the camera holds still.
  const eng::Vec2 at{hull().x() + 200, hull().y() + 200};
  auto clear_around = [&] {
    for (game::GameKind k : {game::oTree, game::oShrubs, game::oRocks, game::oHedgehog,
                             game::oTank_ai, game::oEngageButton})
      world->for_each(k, [&](eng::Entity& e) {
        if (std::abs(e.x() - at.x) < 400 && std::abs(e.y() - at.y) < 300) world->remove(e);
      });
  };
  clear_around();
  world->for_each(game::oNewLevel, [&](eng::Entity& e) { world->remove(e); });
  // A tree planted on this level now and then comes up as a hedgehog instead: plant again.
  eng::Entity* planted = nullptr;
  for (int tries = 0; tries < 30 && !planted; ++tries) {
    eng::Entity& t = world->create(game::oTree, at.x, at.y, -3.0);
    if (t.alive())
      planted = &t;
    else
      clear_around();
  }
  ASSERT_NE(planted, nullptr);
  eng::Entity& tree = *planted;
  tree.set_frame_speed(0);
  tree.frame = 0;
  tree.set_angle(0);
  world->follow(tree);
  constexpr double kToTrunk = 52;
  hull().set_pos(at.x - kToTrunk, at.y);
  frames(2);
  ASSERT_EQ(hull().pos(), (eng::Vec2{at.x - kToTrunk, at.y}));
  const Picture covered = shot();
  world->remove(tree);
  frames(2);
  const Picture in_the_open = shot();
  ASSERT_TRUE(covered.loaded() && in_the_open.loaded());
  // Over the front of the tank, where the canopy reaches: lighter than the tank itself.
  const eng::Vec2 c = world->scene_to_gui(hull().pos());
  auto brightness = [&](const Picture& picture) {
    double sum = 0;
    for (int dy = -14; dy < 14; ++dy)
      for (int dx = 8; dx < 30; ++dx) {
        const Pixel p = picture.at(static_cast<int>(c.x) + dx, static_cast<int>(c.y) + dy);
        sum += p.r + p.g + p.b;
      }
    return sum / (22 * 28 * 3);
  };
  EXPECT_GT(brightness(covered), brightness(in_the_open) + 20);
}

// The offscreen window never has focus: what it sends as it opens (hidden and shown again as the
// renderer comes) is no loss of it. A window that had focus and lost it pauses the battle, the
// options asking for that by default.
TEST_P(BattleLookTest, OnlyAWindowThatHadFocusPausesTheBattleOnLosingIt) {
  ASSERT_TRUE(state->options.pause_on_focus_loss);
  pumped_frames(60);
  EXPECT_FALSE(game::battle_paused(*world)) << "paused by a window that never had focus";
  window_event(SDL_WINDOWEVENT_FOCUS_GAINED);
  pumped_frames(10);
  EXPECT_FALSE(game::battle_paused(*world));
  window_event(SDL_WINDOWEVENT_FOCUS_LOST);
  pumped_frames(1);
  EXPECT_TRUE(game::battle_paused(*world));
  const Picture paused = shot();
  pumped_frames(30);
  EXPECT_TRUE(game::battle_paused(*world)) << "until the player resumes";
  EXPECT_EQ(differing(paused, shot(), 2, 0, 0, 1280, 720), 0) << "the battle stays still under it";
}

INSTANTIATE_TEST_SUITE_P(Renderers, BattleLookTest, ::testing::Values("software", ""),
                         [](const auto& info) {
                           return std::string(*info.param ? info.param : "default");
                         });

}  // namespace
