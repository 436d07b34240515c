// A screen over the game pauses everything made before it: nothing under it moves, counts or
// reacts, it is still drawn as it stands, and scene changes wait until the screen closes.
#include <gtest/gtest.h>

#include "engine/dump.hpp"
#include "test_world.hpp"

using eng::Entity;
using eng::Kind;
using eng::World;
using test::TestWorld;
using namespace eng::literals;

namespace {

struct OverlayFixture : ::testing::Test {
  TestWorld t;
  int screen_updates = 0, service_polls = 0, game_taps = 0, screen_taps = 0;
  void SetUp() override {
    // A busy game: it drives, animates, counts a timer, reacts to keys and taps, and touches.
    t.world.define(
        Kind("oRunner")
            .sprite("sAnim")
            .shown_field("ticks", 0.0)
            .shown_field("hits", 0.0)
            .shown_timers()
            .on_create([](World&, Entity& e) {
              e.set_speed(2);
              e.set_frame_speed(0.5);
              e.arm(0, 5);
            })
            .on_timer(0,
                      [](World&, Entity& e) {
                        e.num("ticks"_f) += 1;
                        e.arm(0, 5);
                      })
            .on_update([](World&, Entity& e) { e.set_angle(e.angle() + 3); })
            .on_key_held(eng::key::W, [](World&, Entity& e) { e.set_speed(e.speed() + 0.1); })
            .on_tap_anywhere([this](World&, Entity&) { ++game_taps; })
            .on_contact("oWall", [](World&, Entity& self, Entity&) { self.num("hits"_f) += 1; })
            .on_draw([](World& w, Entity& e) { w.draw_self(e); }));
    t.world.define(Kind("oWall").sprite("sWide"));
    t.world.define(Kind("oScreen")
                       .on_update([this](World&, Entity&) { ++screen_updates; })
                       .on_tap_anywhere([this](World&, Entity&) { ++screen_taps; })
                       .on_key_pressed(eng::key::Esc, [](World& w, Entity& e) { w.remove(e); }));
    t.world.define(Kind("oServices").runs_under_overlays().on_update([this](World&, Entity&) {
      ++service_polls;
    }));
    t.start();
  }
  Entity& open_screen() {
    Entity& screen = t.world.create("oScreen", 0, 0);
    t.world.open_overlay(screen);
    return screen;
  }
  // The world's state without the frame counter and without the screen itself.
  nlohmann::json state_under(const Entity* screen) {
    nlohmann::json doc = eng::dump_world(t.world);
    doc.erase("frame");
    auto& list = doc["entities"];
    if (screen) {
      list.erase(std::remove_if(list.begin(), list.end(),
                                [&](const nlohmann::json& j) {
                                  return j["id"].get<std::uint64_t>() >= screen->serial();
                                }),
                 list.end());
    }
    return doc;
  }
  int sprites_drawn() const {
    int n = 0;
    for (const auto& op : t.draw.ops) n += op.type == eng::DrawOp::Type::Sprite;
    return n;
  }
};

}  // namespace

TEST_F(OverlayFixture, NothingUnderTheScreenChangesOverManyFramesYetItIsDrawnAndTheScreenRuns) {
  t.world.create("oRunner", 100, 100);
  t.world.create("oRunner", 300, 300);
  t.world.create("oWall", 110, 100);
  t.world.create("oServices", 0, 0);
  t.frames(7);  // under way: moving, mid-animation, a timer half run, touching the wall
  const nlohmann::json before = state_under(nullptr);
  const Entity& screen = open_screen();
  EXPECT_TRUE(t.world.overlay_open());
  const int polls = service_polls;
  for (int f = 0; f < 200; ++f) {
    t.world.input().key_down(eng::key::W);
    t.world.input().tap({640, 360});
    t.world.step();
    t.world.input().key_up(eng::key::W);
  }
  EXPECT_EQ(state_under(&screen), before);
  EXPECT_EQ(game_taps, 0);
  // The screen and the services ran every frame; the game was drawn as it stood, and the
  // bursts held still.
  EXPECT_EQ(screen_updates, 200);
  EXPECT_EQ(screen_taps, 200);
  EXPECT_EQ(service_polls, polls + 200);
  EXPECT_EQ(sprites_drawn(), 3);
  EXPECT_EQ(t.effects.held, 200);
  EXPECT_FALSE(t.world.paused(screen));

  // Closed, everything goes on from where it stood.
  t.world.input().key_down(eng::key::Esc);
  t.frames(1);
  EXPECT_FALSE(t.world.overlay_open());
  t.frames(1);
  EXPECT_NE(state_under(nullptr), before);
  EXPECT_EQ(game_taps, 0);
}

TEST_F(OverlayFixture, EntitiesMadeAfterTheOwnerRunAndTheNewestOverlayDecides) {
  Entity& runner = t.world.create("oRunner", 100, 100);
  Entity& first = open_screen();
  Entity& later = t.world.create("oRunner", 500, 500);  // part of the first screen
  EXPECT_TRUE(t.world.paused(runner));
  EXPECT_FALSE(t.world.paused(later));
  Entity& second = open_screen();
  EXPECT_TRUE(t.world.paused(later));
  EXPECT_TRUE(t.world.paused(first));
  t.world.remove(second);
  EXPECT_FALSE(t.world.paused(later));
  EXPECT_TRUE(t.world.paused(runner));
  const eng::Vec2 at = later.pos();
  t.frames(1);
  EXPECT_NE(later.pos(), at);
  t.world.remove(first);
  EXPECT_FALSE(t.world.overlay_open());
  EXPECT_FALSE(t.world.paused(runner));
}

TEST_F(OverlayFixture, SceneChangesAndRestartsWaitForTheScreenToClose) {
  for (bool restart : {false, true}) {
    SCOPED_TRACE(restart);
    t.world.enter_scene_now("rFirst");
    Entity& screen = open_screen();
    const eng::Handle h = screen.handle();
    if (restart) {
      t.world.restart_game();
    } else {
      t.world.goto_scene("rSecond");
    }
    t.frames(30);
    EXPECT_EQ(t.world.scene().name, "rFirst");
    EXPECT_NE(t.world.get(h), nullptr);
    t.world.remove(screen);
    t.frames(1);
    EXPECT_EQ(t.world.scene().name, restart ? "rFirst" : "rSecond");
    EXPECT_EQ(t.world.get(h), nullptr);
    EXPECT_FALSE(t.world.overlay_open());
  }
}
