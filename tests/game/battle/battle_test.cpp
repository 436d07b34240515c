// The battle spine: the controller's set-up, timers and keys, the level banners.
#include <optional>

#include "../game_fixture.hpp"
#include "game/state/kinds.hpp"
#include "game/world/shot_families.hpp"

using eng::Entity;
using namespace eng::literals;
namespace key = eng::key;

namespace {
// The extra kind is a child of oEnemies, so counts and checks made on the parent take it in. A
// test that puts one on the field keeps the level from being won while it looks at something else.
class Battle : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    world.define(
        eng::Kind("oTestEnemyForTally").parent(game::oEnemies));  // no rules: the level goes on
  }
};
}  // namespace

TEST_F(Battle, SetUpPlacesTankRoadSceneryAndBriefing) {
  start_battle();
  Entity* hull = first(game::oTank1);
  ASSERT_NE(hull, nullptr);
  EXPECT_EQ(hull->y(), 1056);
  // The tiles stand 96 apart: the first at 32 and the last, index 40, at 32 + 40 * 96 = 3872.
  EXPECT_EQ(count(game::oDirtRoad), 41);
  EXPECT_EQ(first(game::oDirtRoad)->x(), 32);
  EXPECT_EQ(world.nth(game::oDirtRoad, 40)->x(), 3872);
  EXPECT_EQ(count(game::oNewLevel), 1);
  EXPECT_EQ(world.input().touch_key_count(), 14u);  // the battle keys and the pause key
  // Scenery cleared itself off the road: no shrub or rock stands on a tile.
  for (game::GameKind kind : {game::oShrubs, game::oRocks, game::oTree}) {
    world.for_each(kind, [&](Entity& e) {
      EXPECT_EQ(world.at_point(game::oDirtRoad, e.pos()), nullptr) << kind;
    });
  }
  // Counted before the first frame on purpose: count() leaves out deactivated entities, and the
  // cull is about to deactivate most shrubs. for_each() below still visits them, which is how the
  // culled ones can be tallied.
  EXPECT_GT(count(game::oShrubs), 2000);
  frames(1);  // the first cull leaves only what the view holds
  int culled = 0;
  world.for_each(game::oShrubs, [&](Entity& e) {
    EXPECT_EQ(e.active(), world.view().rect().contains(e.pos()));
    culled += e.active() ? 0 : 1;
  });
  EXPECT_GT(culled, 1000);
  EXPECT_TRUE(world.view().rect().contains(hull->pos()));
}

TEST_F(Battle, TheTankStartsAtEitherEndFacingTheRoad) {
  int left = 0, right = 0;
  // Which end the tank gets is drawn while the battle is set up, so the reseed has to come before
  // start_battle().
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    world.rng().reseed(seed);
    start_battle();
    Entity* hull = first(game::oTank1);
    ASSERT_NE(hull, nullptr);
    if (hull->x() == 256) {
      ++left;
      EXPECT_EQ(hull->angle(), 0);
    } else {
      ++right;
      EXPECT_EQ(hull->x(), 4000 - 256);
      EXPECT_EQ(hull->angle(), 180);
      world.for_each(game::oTurret1, [](Entity& t) { EXPECT_EQ(t.angle(), 180); });
    }
  }
  // Without these two counts the loop could pass having met only one of the ends.
  EXPECT_GT(left, 0);
  EXPECT_GT(right, 0);
}

// Frames are numbered from 0 here. The 15th frame makes the tally, frame 29 makes the first check
// for an empty field, and the banner follows 90 frames later, at 119.
TEST_F(Battle, TallyAt15ChecksEvery30AndAnEmptyLayoutIsWonOnce) {
  start_battle();
  clear_enemies();
  // A value other than 0 tells adding from overwriting: 2 left over plus one tank gives 3, where a
  // plain assignment would give 1.
  campaign().enemies = 2;  // left over from an earlier battle
  // Nothing solid where the enemy tank is set down, or it never takes the field.
  for (game::GameKind k : {game::oTree, game::oHedgehog})
    world.for_each(k, [&](eng::Entity& e) { world.remove(e); });
  world.create(game::oTank_ai, 100, 100);
  ASSERT_EQ(count(game::oTank_ai), 1);
  frames(14);
  EXPECT_EQ(campaign().enemies, 2);
  frames(1);
  EXPECT_EQ(campaign().enemies, 3);  // the tally adds to what was there
  clear_enemies();
  std::uint64_t banner_frame = 0;
  // Fifteen frames have run, so f goes on from 16. The loop stops at the first banner, and the 1
  // is taken off because the frame counter has already moved past the frame that made it.
  for (int f = 16; f < 400 && !banner_frame; ++f) {
    frames(1);
    if (count(game::oNextLevel) > 0) banner_frame = world.frame() - 1;
  }
  EXPECT_EQ(banner_frame, 119u);  // first check at 29, banner 90 frames later
  // Several more 30-frame checks fall in this stretch and find the field still empty; none may add
  // a second banner.
  frames(200);
  EXPECT_EQ(count(game::oNextLevel), 1);
}

// The second argument of start_battle() is the top speed, here 1, so ten steps of 0.1 reach it.
TEST_F(Battle, ThrottleStepsByATenthEveryTwoFramesUpToTheTopSpeed) {
  start_battle(24, 1);
  Entity* hull = first(game::oTank1);
  world.input().key_down(key::W);
  std::vector<double> speeds;
  for (int f = 0; f < 30; ++f) {
    frames(1);
    speeds.push_back(hull->speed());
  }
  // The index is zero-based: speeds[1] is the speed after two frames. The step comes on every
  // second frame, so speeds[2] still holds 0.1 and speeds[3] is the next step.
  EXPECT_DOUBLE_EQ(speeds[1], 0.1);
  EXPECT_DOUBLE_EQ(speeds[3], 0.2);
  EXPECT_DOUBLE_EQ(speeds[2], 0.1);
  // Compared exactly, unlike the lines above: adding 0.1 ten times in doubles gives
  // 0.9999999999999999, so a bare running sum would fail here.
  EXPECT_EQ(speeds[19], 1.0);  // ten steps reach the top exactly
  EXPECT_EQ(speeds.back(), 1.0);
  EXPECT_TRUE(audio.playing("sndWheeledVehicle"));
  world.input().key_up(key::W);
  frames(10);
  EXPECT_EQ(hull->speed(), 1.0);  // no friction
  world.input().key_down(key::W);
  world.input().key_down(key::S);
  frames(10);
  EXPECT_EQ(hull->speed(), 1.0);  // both keys cancel
  world.input().key_up(key::W);
  // From 1.0 to -1.0 is 20 steps at two frames each, 40 frames; the other 20 show that the speed
  // stays at the limit.
  frames(60);
  EXPECT_EQ(hull->speed(), -1.0);  // through 0 into reverse, as far as the top speed
  world.input().key_up(key::S);
  // Q stops the tank within one frame, without stepping down; the engine sound is checked a frame
  // later.
  world.input().key_down(key::Q);
  frames(1);
  EXPECT_EQ(hull->speed(), 0);
  frames(1);
  EXPECT_FALSE(audio.playing("sndWheeledVehicle"));
}

TEST_F(Battle, TurningNeedsArmorAndNoFuel) {
  start_battle();
  Entity* hull = first(game::oTank1);
  // The tank may start at 0 or 180 degrees, so the turns are measured from where it began: one
  // degree a frame, 10 in ten frames.
  const double start = hull->angle();
  campaign().fuel = 0;
  world.input().key_down(key::A);
  frames(10);
  EXPECT_EQ(hull->angle(), start + 10);
  world.input().key_up(key::A);
  world.input().key_down(key::W);
  frames(10);
  EXPECT_EQ(hull->speed(), 0);  // no fuel: W does nothing
  EXPECT_FALSE(audio.playing("sndWheeledVehicle"));
  campaign().stat[game::Stat::Armor] = 0;
  world.input().key_up(key::W);
  world.input().key_down(key::D);
  frames(10);
  EXPECT_EQ(hull->angle(), start + 10);  // no armor: no turning
}

// Each moving stretch of 120 frames costs 2 units here: 3 goes to 1, then the last unit goes and
// the fuel ends at 0, not at -1. Reaching 0 also stops the hull and opens the offer.
TEST_F(Battle, FuelBurnsAtTicksOnlyWhileMovingAndRunningDryStops) {
  start_battle(24, 4, 2);
  campaign().fuel = 3;
  Entity* hull = first(game::oTank1);
  frames(130);  // a tick passes at standstill
  EXPECT_EQ(campaign().fuel, 3);
  hull->set_speed(1);
  frames(120);
  EXPECT_EQ(campaign().fuel, 1);
  frames(120);
  EXPECT_EQ(campaign().fuel, 0);
  EXPECT_EQ(hull->speed(), 0);
  EXPECT_EQ(count(game::oOutOfFuel), 1);
}

TEST_F(Battle, TheHullIsHeld32InsideTheScene) {
  start_battle();
  Entity* hull = first(game::oTank1);
  // Both axes are out of bounds at once, first past the low edges and then past the high ones, so
  // each of the four limits is met.
  hull->set_pos(5, 5);
  frames(1);
  frames(1);
  EXPECT_EQ(hull->x(), 32);
  EXPECT_EQ(hull->y(), 32);
  hull->set_pos(4100, 2200);
  frames(2);
  EXPECT_EQ(hull->x(), 4000 - 32);
  EXPECT_EQ(hull->y(), 2112 - 32);
}

TEST_F(Battle, AtTopSpeedTheHullEndsEveryFrame32InsideEachEdge) {
  start_battle(24, 5);
  // Enough fuel for all four runs, and no trees or hedgehogs in the way, so only the edge can hold
  // the hull back.
  campaign().fuel = 10000;
  for (game::GameKind k : {game::oTree, game::oHedgehog})
    world.for_each(k, [&](Entity& e) { world.remove(e); });
  Entity& hull = *first(game::oTank1);
  struct Edge {
    double angle;
    eng::Vec2 from;
  };
  // Each start is 268 or 280 from its limit, which is under 60 frames at speed 5, so most of the
  // 150 frames are spent pushing against the edge. Angle 90 leads to the top edge and 270 to the
  // bottom, as y grows downwards.
  const Edge edges[] = {
      {0, {3700, 900}}, {180, {300, 900}}, {90, {2000, 300}}, {270, {2000, 1800}}};
  for (const Edge& e : edges) {
    hull.set_pos(e.from);
    hull.set_angle(e.angle);
    hull.set_speed(5);
    world.input().key_down(key::W);
    for (int f = 0; f < 150; ++f) {
      frames(1);
      // Checked after every frame, not just at the end, so an overshoot that is put right a frame
      // later still fails.
      ASSERT_GE(hull.x(), 32) << e.angle << " frame " << f;
      ASSERT_LE(hull.x(), 4000 - 32) << e.angle << " frame " << f;
      ASSERT_GE(hull.y(), 32) << e.angle << " frame " << f;
      ASSERT_LE(hull.y(), 2112 - 32) << e.angle << " frame " << f;
    }
    world.input().key_up(key::W);
    EXPECT_EQ(hull.speed(), 5) << "it pushes on against the edge";
    const bool sideways = e.angle == 0 || e.angle == 180;
    // Only the axis of travel is compared: 3968 for angle 0, 2080 for 270, and 32 for both 180 and
    // 90.
    EXPECT_EQ(sideways ? hull.x() : hull.y(), e.angle == 0     ? 4000 - 32
                                              : e.angle == 270 ? 2112 - 32
                                                               : 32);
  }
}

TEST_F(Battle, AHullIdOutsideTheCatalogueLooksLikeNoHullBought) {
  struct Look {
    eng::SpriteId sprite;
    double frame;
    eng::Color tint;
  };
  // Sets the campaign between world.start() and entering the level, because the hull takes its
  // look as the battle is set up. The look is returned by value, since the next call leaves this
  // hull's scene behind.
  auto look_of = [&](double body) {
    world.start();
    campaign().body = body;
    campaign().stat[game::Stat::Armor] = 24;
    world.enter_scene_now("rLvl1");
    const Entity& hull = *first(game::oTank1);
    return Look{hull.sprite(), hull.frame, hull.tint};
  };
  const Look none = look_of(0);
  EXPECT_EQ(none.tint, (eng::Color{110, 190, 110}));
  for (double body : {22.0, 99.0, -3.0}) {
    const Look odd = look_of(body);
    EXPECT_EQ(odd.sprite, none.sprite) << body;
    EXPECT_EQ(odd.frame, none.frame) << body;
    EXPECT_EQ(odd.tint, none.tint) << body;
  }
}

TEST_F(Battle, MovingLaysTrackMarksThatFadeIn400Frames) {
  start_battle();
  Entity* hull = first(game::oTank1);
  hull->set_speed(2);
  frames(5);
  EXPECT_EQ(count(game::oTracks), 5);  // hull 1 marks every frame
  hull->set_speed(0);
  frames(395);
  EXPECT_EQ(count(game::oTracks), 5);  // the first mark has faded 399 times
  // This is frame 401, the first mark's 400th fade, which removes it.
  frames(1);
  EXPECT_EQ(count(game::oTracks), 4);
  // The other four were laid one frame apart, so they go one by one over the next four frames.
  frames(10);
  EXPECT_EQ(count(game::oTracks), 0);
}

TEST_F(Battle, RestartKeysSaveThenRestart) {
  for (int code : {key::R, key::Esc, key::Backspace}) {
    start_battle();
    campaign().funds = 777;
    campaign().score = 50;
    world.input().key_down(code);
    frames(1);
    world.input().key_up(code);
    EXPECT_EQ(world.scene().name, "rTitle") << code;
    // The funds come back from the save while the score starts again at 0, which tells a reload
    // from a campaign merely left as it was.
    EXPECT_EQ(campaign().funds, 777);  // reloaded from the save just written
    EXPECT_EQ(campaign().score, 0);
    EXPECT_EQ(world.input().touch_key_count(), 0u);
    frames(1);
  }
}

TEST_F(Battle, VictoryPaysTheLevelThenSavesAndEntersTheMarket) {
  start_battle();
  clear_enemies();
  campaign().hiscore = 5000;
  campaign().score = 4900;
  // The banner comes on the 120th frame, so the 450 frames counted below start from its first one.
  frames(120);
  ASSERT_EQ(count(game::oNextLevel), 1);
  EXPECT_EQ(campaign().level, 1);
  EXPECT_EQ(campaign().funds, 200);
  EXPECT_EQ(campaign().spins, 3);
  EXPECT_EQ(first(game::oNextLevel)->num("bonus"_f), 250);
  // 4900 + 250 = 5150, which passes the high score of 5000 and so would show if the bonus raised
  // it.
  EXPECT_EQ(campaign().score, 5150);
  EXPECT_EQ(campaign().hiscore, 5000);  // not raised by the bonus
  EXPECT_EQ(audio.count("play", "sndWinLevel"), 1);
  frames(449);
  EXPECT_EQ(world.scene().name, "rLvl1");
  frames(1);
  EXPECT_EQ(world.scene().name, "rBuy");
  EXPECT_TRUE(audio.playing("sndTitleMusic"));
  // Loaded into a fresh campaign, so these values come from the file and not from the one in
  // memory.
  game::Campaign saved;
  game::campaign_load(saved, state.storage);
  EXPECT_EQ(saved.level, 1);
  EXPECT_EQ(saved.funds, 200);
  EXPECT_EQ(saved.hiscore, 5000);
}

TEST_F(Battle, TheSecondWinPays500) {
  start_battle();
  // Stands for one level already won; the pay goes by the level, 250 for the first win and 500 for
  // this one.
  campaign().level = 1;
  clear_enemies();
  frames(121);
  EXPECT_EQ(first(game::oNextLevel)->num("bonus"_f), 500);
}

TEST_F(Battle, GameOverSavesAndRestartsAfter240Frames) {
  start_battle();
  campaign().stat[game::Stat::Armor] = 0;
  campaign().funds = 333;
  world.create(game::oGameOver, 0, 0, 0.0);
  // Created at 0, 0, so the position shows that the banner places itself.
  EXPECT_EQ(first(game::oGameOver)->pos(), (eng::Vec2{640, 296}));
  frames(239);
  EXPECT_EQ(world.scene().name, "rLvl1");
  frames(1);
  EXPECT_EQ(world.scene().name, "rTitle");
  EXPECT_EQ(campaign().funds, 333);
  // The zero armor is saved and read back like the funds; the restart does not refill it.
  EXPECT_EQ(campaign().stat[game::Stat::Armor], 0);
}

TEST_F(Battle, EngageDismissesTheBriefingAtOnce) {
  start_battle();
  audio.play("sndTitleMusic", true);
  Entity* button = nullptr;
  // There can be more than one ENGAGE button in the scene, so the one within the view is picked.
  world.for_each(game::oEngageButton, [&](Entity& b) {
    if (world.view().rect().contains(b.pos())) button = &b;
  });
  ASSERT_NE(button, nullptr) << "an ENGAGE button is on screen at the start";
  world.input().tap(world.scene_to_gui(button->pos()));
  frames(1);
  EXPECT_EQ(count(game::oNewLevel), 0);
  // Longer than the 120 frames after which a briefing left alone stops the music.
  frames(150);
  EXPECT_TRUE(audio.playing("sndTitleMusic"));  // the skipped briefing never stopped it
}

TEST_F(Battle, OnceTheBriefingEndsATapWhereAnEngageStoodDoesNothing) {
  // Both ends of the road (seeds 1 and 3 start at different ends), the briefing left to run out
  // or dismissed by ENGAGE.
  for (int seed : {1, 3}) {
    for (bool engaged : {false, true}) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << (engaged ? ", ENGAGE" : ", timed"));
      world.rng().reseed(static_cast<std::uint64_t>(seed));
      start_battle();
      frames(1);
      if (engaged) {
        // The button on screen is drawn where it stands at the start.
        Entity* shown = nullptr;
        world.for_each(game::oEngageButton, [&](Entity& b) {
          if (world.view().rect().contains(b.pos())) shown = &b;
        });
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(world.scene_to_gui(shown->pos()), (eng::Vec2{640, 552}));
        world.input().tap({640, 552});
        frames(1);
      } else {
        frames(120);
      }
      EXPECT_EQ(count(game::oNewLevel), 0);
      int buttons = 0;
      // Counted with for_each() because count() would miss a button that is only deactivated, out
      // of view at the other end of the road.
      world.for_each(game::oEngageButton, [&](Entity&) { ++buttons; });
      EXPECT_EQ(buttons, 0);
      // Pressing ENGAGE may already have played the sound, so the tap is judged by the change in
      // the number of plays.
      const int presses = plays("sndButtonPress");
      world.input().tap({640, 552});
      frames(1);
      EXPECT_EQ(plays("sndButtonPress"), presses);
    }
  }
}

TEST_F(Battle, TheBriefingStopsTheTitleMusicAfter120Frames) {
  start_battle();
  EXPECT_TRUE(audio.playing("sndTitleMusic"));  // start-up began it
  frames(120);
  EXPECT_EQ(count(game::oNewLevel), 0);
  EXPECT_FALSE(audio.playing("sndTitleMusic"));
}

TEST_F(Battle, HudShowsNumbersAsTheGameWritesThem) {
  start_battle();
  clear_enemies();
  campaign().stat[game::Stat::Armor] = 21.5;
  frames(1);
  std::vector<std::string> texts;
  for (const auto& op : draw.ops)
    if (op.type == eng::DrawOp::Type::Text && op.layer == eng::Layer::Gui) texts.push_back(op.text);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "21.50"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(),
                      "Score: 0    Highscore: 5000    Enemies: 0    Level: 0"),
            texts.end());
}

// The HUD shows no fewer than the field holds. The run-over soldier takes the tally from 0 to -1,
// and the two enemies counted at frame 15 bring it to 1, yet two are standing, so 2 is shown.
TEST_F(Battle, TheEnemyTallyNeverShowsFewerThanTheEnemiesOnTheField) {
  start_battle();
  clear_enemies();
  world.create("oTestEnemyForTally", 0, 0);
  Entity& hull = *first(game::oTank1);
  // A soldier run over before the tally is first counted at frame 15.
  world.create(game::oSoldier1, hull.x() + 20, hull.y(), 0.0);
  world.create(game::oSoldier1, 2000, 300, 0.0);  // and one who stays on the field
  frames(3);
  ASSERT_EQ(count(game::oSoldier1), 1);
  frames(30);
  // Counted: the soldier who stays and the test's own enemy; the run-over one came off first.
  EXPECT_EQ(campaign().enemies, 1) << "the run-over soldier was taken off before he was counted";
  // "Enemies: " is 9 characters long, so the number starts at at + 9 and runs to the next space:
  // "Enemies: 2    Level" gives "2".
  auto enemies_shown = [&] {
    for (const std::string& t : texts())
      if (const auto at = t.find("Enemies: "); at != std::string::npos)
        return t.substr(at + 9, t.find(' ', at + 9) - at - 9);
    return std::string("none");
  };
  EXPECT_EQ(enemies_shown(), "2");
  world.for_each(game::oSoldier1, [&](Entity& e) { world.remove(e); });
  frames(1);
  EXPECT_EQ(enemies_shown(), "1");
}

// An enemy kind of its own files: a member of oEnemies with one rule with the player's fire.
TEST_F(Battle, ANewEnemyKindCountsInTheTallyHoldsOffVictoryAndTakesThePlayersFire) {
  world.define(eng::Kind("oTestDrone")
                   .parent(game::oEnemies)
                   .sprite("sStructureHole")
                   .on_contact(game::oPlayerShots, [](eng::World& w, Entity& self, Entity& shot) {
                     // A strike that is not a shell returns before anything is removed, so the
                     // round and the drone both stay.
                     if (game::strike_of(shot) != game::Strike::Shell) return;
                     w.remove(shot);
                     w.remove(self);
                   }));
  start_battle();
  clear_enemies();
  Entity& drone = world.create("oTestDrone", 2000, 300, 0.0);
  frames(20);
  EXPECT_EQ(campaign().enemies, 1) << "the tally counted it";
  // A round of the machine gun means nothing to it; a shell ends it.
  world.create(game::oTank1mg, 2000, 300, -2.0);
  frames(1);
  EXPECT_EQ(world.get(drone.handle()), &drone);
  // An empty field would bring the banner within 120 frames, so 200 without one means that the
  // drone is holding it off.
  frames(200);
  EXPECT_EQ(count(game::oNextLevel), 0) << "the level goes on while it stands";
  world.create(game::oTurretBullet1, 2000, 300, -2.0);
  frames(1);
  EXPECT_EQ(world.get(drone.handle()), nullptr);
  // Up to 30 frames until the next check and 90 more until the banner, with a little to spare.
  frames(130);
  EXPECT_EQ(count(game::oNextLevel), 1);
}

// The briefing never hides the player's tank, at either end of the road and on any screen, and
// goes when an offer opens over the battle.
TEST_F(Battle, TheBriefingStandsOffTheTankAndGoesWhenAnOfferOpens) {
  // Finds the panel by its shape, a 640 by 160 rounded box on the GUI layer; nothing is returned
  // when no such box was drawn.
  auto briefing_panel = [&]() -> std::optional<eng::Rect> {
    for (const eng::DrawOp& op : draw.ops)
      if (op.layer == eng::Layer::Gui && op.type == eng::DrawOp::Type::RoundRect &&
          op.rect.width() == 640 && op.rect.height() == 160)
        return op.rect;
    return std::nullopt;
  };
  for (const int width : {960, 1560}) {
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
      world.rng().reseed(seed);
      world.input().resize(width);
      start_battle();
      frames(1);
      const auto panel = briefing_panel();
      ASSERT_TRUE(panel.has_value());
      const eng::Vec2 tank = world.scene_to_gui(first(game::oTank1)->pos());
      // The hull, 64 by 40, and a margin.
      const eng::Rect hull{tank.x - 48, tank.y - 36, tank.x + 48, tank.y + 36};
      EXPECT_FALSE(panel->overlaps(hull)) << width << " seed " << seed;
      EXPECT_GE(panel->top, 64) << "below the HUD band";
    }
  }
  // Firing with no shells opens the offer. The battle is only a few frames old, so the briefing
  // cannot have gone by its own 120-frame timer.
  campaign().ammo = 0;
  world.input().key_down(eng::key::Space);
  frames(2);
  ASSERT_EQ(count(game::oOutOfAmmo), 1);
  EXPECT_EQ(count(game::oNewLevel), 0);
  EXPECT_FALSE(briefing_panel().has_value());
}
