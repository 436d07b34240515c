// The dismounted crewman: stepping out and back in, walking, the shared readiness of rifle and
// grenade, and what his bullet and his grenade do.
#include "../quiet_battle.hpp"

using eng::EffectKind;
using eng::EffectSize;
using eng::Entity;
using namespace eng::literals;
namespace key = eng::key;

namespace {

class Crewman : public test::QuietBattle {
 protected:
  // A battle with the crewman just out of the tank.
  Entity& crewman_out() {
    quiet_battle();
    press(key::E);
    return *first(game::oPlayerSoldier);
  }
  std::string_view sprite_of(const Entity& e) { return world.sprites().info(e.sprite()).name; }
  // Space for one frame.
  void fire_once() { press(key::Space); }
  // Rifle shots since the last look: each bullet plays its sound as it is made.
  int shots() { return audio.count("play", "sndRifle") - rifle_sounds; }
  int rifle_sounds = 0;
};

TEST_F(Crewman, EStepsOutBesideTheStoppedTankOnce) {
  Entity& hull = quiet_battle();
  hull.set_speed(3);
  hold(key::W, 4);  // the engine runs
  ASSERT_TRUE(audio.playing("sndWheeledVehicle"));
  press(key::E);
  ASSERT_EQ(count(game::oPlayerSoldier), 1);
  const Entity& man = *first(game::oPlayerSoldier);
  EXPECT_EQ(hull.num("active"_f), 0);
  EXPECT_EQ(hull.speed(), 0);
  EXPECT_FALSE(audio.playing("sndWheeledVehicle"));
  EXPECT_FALSE(audio.playing("sndTrackedVehicle"));
  EXPECT_EQ(man.pos(),
            (eng::Vec2{hull.x() + 64, hull.y() + 40}));  // one hull sprite right and down
  EXPECT_EQ(man.depth, -1);
  EXPECT_EQ(man.num("can_shoot"_f), 1);
  press(key::E);
  EXPECT_EQ(count(game::oPlayerSoldier), 1);
}

TEST_F(Crewman, TheDrivingKeysMoveHimAndNotTheTank) {
  Entity& man = crewman_out();
  Entity& hull = *first(game::oTank1);
  const eng::Vec2 hull_at = hull.pos();
  const double ammo = campaign().ammo;
  hold(key::A, 10);
  frames(1);  // the release
  EXPECT_NEAR(man.angle(), 20, 1e-9);
  EXPECT_EQ(sprite_of(man), "sSoldierWalk");
  EXPECT_EQ(man.speed(), 0);
  const eng::Vec2 from = man.pos();
  world.input().key_down(key::W);
  frames(10);
  EXPECT_EQ(man.speed(), 1);
  EXPECT_NEAR(man.x(), from.x + 10 * eng::dcos(20), 1e-9);
  EXPECT_NEAR(man.y(), from.y - 10 * eng::dsin(20), 1e-9);
  world.input().key_up(key::W);
  frames(1);
  EXPECT_EQ(man.speed(), 0);
  EXPECT_EQ(sprite_of(man), "sSoldierWalk");  // he keeps the walking look until Q
  hold(key::S, 5);
  EXPECT_EQ(man.speed(), -1);
  frames(1);  // the release
  EXPECT_EQ(man.speed(), 0);
  EXPECT_NEAR(man.x(), from.x + 5 * eng::dcos(20), 1e-9);
  press(key::Q);
  EXPECT_EQ(sprite_of(man), "sSoldierStand");
  // Turning while walking curves his way.
  world.input().key_down(key::W);
  world.input().key_down(key::D);
  frames(45);
  world.input().key_up(key::W);
  world.input().key_up(key::D);
  EXPECT_NEAR(man.direction(), 20 - 90, 1e-9);
  // The tank and its turret stood still through all of it.
  EXPECT_EQ(hull.pos(), hull_at);
  EXPECT_EQ(hull.angle(), 0);
  EXPECT_EQ(hull.speed(), 0);
  EXPECT_EQ(campaign().ammo, ammo);
}

TEST_F(Crewman, OneShotPerPressThenNinetyFramesAfterLettingGo) {
  Entity& man = crewman_out();
  man.set_angle(90);
  hold(key::Space, 150);
  EXPECT_EQ(shots(), 1);
  EXPECT_EQ(man.num("can_shoot"_f), 0);
  // Ready again on the 90th frame after the last one Space was held.
  struct Case {
    int wait;
    bool fires;
  };
  for (const Case c : {Case{88, false}, Case{89, true}}) {
    Entity& m = crewman_out();
    m.set_angle(90);
    rifle_sounds = audio.count("play", "sndRifle");
    fire_once();
    const eng::Vec2 at = m.pos();
    const Entity& first_shot = *first(game::oPlayerRifleBullet);
    // 12 ahead and 6 to his left, then one frame of flight at 8 along his facing.
    EXPECT_NEAR(first_shot.x(), at.x - 6, 1e-9);
    EXPECT_NEAR(first_shot.y(), at.y - 12 - 8, 1e-9);
    EXPECT_EQ(first_shot.angle(), 90);
    EXPECT_EQ(first_shot.direction(), 90);
    EXPECT_EQ(first_shot.speed(), 8);
    EXPECT_EQ(first_shot.depth, -2);
    frames(c.wait);
    fire_once();
    EXPECT_EQ(shots(), c.fires ? 2 : 1) << c.wait;
  }
}

TEST_F(Crewman, AGrenadeTriedTooSoonRestartsTheSharedWait) {
  Entity& man = crewman_out();
  fire_once();
  frames(60);
  press(key::G);  // not ready: nothing thrown, the wait starts again
  EXPECT_EQ(count(game::oPlayerGrenade), 0);
  frames(88);
  press(key::Space);
  EXPECT_EQ(count(game::oPlayerRifleBullet), 0);  // the first one ran out of range; none new
  frames(89);
  press(key::G);
  ASSERT_EQ(count(game::oPlayerGrenade), 1);
  const Entity& g = *first(game::oPlayerGrenade);
  EXPECT_EQ(g.speed(), 4);
  EXPECT_EQ(g.direction(), man.angle());
  EXPECT_EQ(g.depth, -1);
  EXPECT_EQ(g.angle(), std::floor(g.angle()));
  EXPECT_GE(g.angle(), 0);
  EXPECT_LE(g.angle(), 360);
}

TEST_F(Crewman, TheGrenadeFliesOverTreesAndBurstsAfterTwoSeconds) {
  Entity& man = crewman_out();
  man.set_angle(0);
  // A tree ahead of him: the grenade passes over it, drawn above its crown.
  while (count(game::oTree) == 0) {
    world.for_each(game::oHedgehog, [&](Entity& h) { world.remove(h); });
    world.create(game::oTree, man.x() + 60, man.y(), -3.0);
  }
  press(key::G);
  Entity& g = *first(game::oPlayerGrenade);
  const eng::Handle h = g.handle();
  const double thrown_from = man.x();
  frames(15);
  int grenade_op = -1, tree_op = -1;
  for (std::size_t i = 0; i < draw.ops.size(); ++i) {
    if (draw.ops[i].type != eng::DrawOp::Type::Sprite) continue;
    if (draw.ops[i].sprite.sprite == world.sprite("sGrenade")) grenade_op = static_cast<int>(i);
    if (draw.ops[i].sprite.sprite == world.sprite("sTree")) tree_op = static_cast<int>(i);
  }
  EXPECT_GT(grenade_op, tree_op);
  EXPECT_GE(tree_op, 0);
  frames(44);
  EXPECT_EQ(g.kind(), game::oPlayerGrenade);
  const std::size_t before = effects.bursts.size();
  frames(1);  // its 60th frame
  ASSERT_EQ(world.get(h), &g);
  EXPECT_EQ(g.kind(), game::oPlayerGrenadeExplode);
  EXPECT_NEAR(g.x(), thrown_from + 4 * 60, 1e-9);
  EXPECT_EQ(g.speed(), 0);
  EXPECT_DOUBLE_EQ(g.xscale(), 0.2);  // made at 0.1, then its first update
  EXPECT_DOUBLE_EQ(g.alpha, 0.1);
  EXPECT_EQ(g.num("explode"_f), 0);
  EXPECT_EQ(bursts(EffectKind::Smoke, EffectSize::Large, eng::kDarkGrey, before), 1);
  EXPECT_EQ(bursts(EffectKind::Smoke, EffectSize::Medium, eng::kGrey, before), 1);
  EXPECT_EQ(bursts(EffectKind::Explosion, EffectSize::Small, eng::kOrange, before), 1);
  frames(7);
  EXPECT_NEAR(g.xscale(), 0.9, 1e-9);
  frames(1);  // the 9th update
  EXPECT_EQ(world.get(h), nullptr);
}

TEST_F(Crewman, TheRifleBulletStopsAtStructuresUnharmedAndPassesOverTanks) {
  struct Case {
    const char* target;
    double hp;
    bool stops;
  };
  const Case cases[] = {{"oTestHouse", 10, true},
                        {"oTestHouse", 0, true},
                        {"oTestGun", 10, true},
                        {"oTank1", 0, false}};
  for (const Case& c : cases) {
    Entity& man = crewman_out();
    Entity& hull = *first(game::oTank1);
    man.set_pos(hull.x() - 300, hull.y());  // facing right, toward the tank
    Entity* target = &hull;
    if (std::string_view(c.target) != "oTank1") {
      target = &world.create(c.target, man.x() + 100, man.y(), 0.0);
      target->num("hp"_f) = c.hp;
    }
    const double armor = campaign().stat[game::Stat::Armor];
    const std::size_t before = effects.bursts.size();
    fire_once();
    frames(40);
    EXPECT_EQ(count(game::oPlayerRifleBullet), c.stops ? 0 : 1) << c.target << " " << c.hp;
    EXPECT_EQ(bursts(EffectKind::Smoke, EffectSize::Medium, eng::kDarkGrey, before),
              c.stops ? 1 : 0)
        << c.target;
    if (c.stops) {
      EXPECT_EQ(target->num("hp"_f), c.hp) << c.target;
    } else {
      EXPECT_EQ(campaign().stat[game::Stat::Armor], armor);
    }
  }
}

TEST_F(Crewman, RifleBulletsEndAfter480PixelsOrAtTheSceneEdge) {
  Entity& man = crewman_out();
  fire_once();
  frames(59);
  EXPECT_EQ(count(game::oPlayerRifleBullet), 1);
  frames(1);
  EXPECT_EQ(count(game::oPlayerRifleBullet), 0);
  frames(100);
  man.set_pos(world.scene_width() - 20, 300);
  man.set_angle(0);
  fire_once();
  frames(3);
  EXPECT_EQ(count(game::oPlayerRifleBullet), 0);
}

TEST_F(Crewman, WalkingIntoTheTankPutsTheCrewBackAboard) {
  Entity& man = crewman_out();
  Entity& hull = *first(game::oTank1);
  man.set_pos(hull.x() + 80, hull.y());
  man.set_angle(180);
  world.input().key_down(key::W);
  for (int i = 0; i < 60 && count(game::oPlayerSoldier) == 1; ++i) frames(1);
  world.input().key_up(key::W);
  EXPECT_EQ(count(game::oPlayerSoldier), 0);
  EXPECT_EQ(hull.num("active"_f), 1);
  // The turret fires again.
  const double ammo = campaign().ammo;
  frames(1);
  press(key::Space);
  EXPECT_EQ(campaign().ammo, ammo - 1);
  // And a new crewman starts ready.
  press(key::E);
  EXPECT_EQ(first(game::oPlayerSoldier)->num("can_shoot"_f), 1);
}

}  // namespace

namespace {

TEST_F(Crewman, AtTheSceneEdgeHeStepsOutInsideItAndWalksNoFurther) {
  const eng::SpriteInfo& tank = world.sprites().info(world.sprite("sTank1"));
  struct Case {
    eng::Vec2 hull;
    double facing;   // the way he walks, straight at the edge
    eng::Vec2 side;  // where he steps out, in hull sprites from the hull
  };
  const Case cases[] = {
      {{4000 - 32, 1000}, 0, {-1, 1}},    // right edge: on the hull's left
      {{2000, 2112 - 32}, 270, {1, -1}},  // bottom edge: above it
      {{32, 32}, 180, {1, 1}},            // top-left corner: where he always does
  };
  for (const Case& c : cases) {
    Entity& hull = quiet_battle();
    hull.set_pos(c.hull);
    frames(1);
    press(key::E);
    ASSERT_EQ(count(game::oPlayerSoldier), 1);
    Entity& man = *first(game::oPlayerSoldier);
    EXPECT_EQ(man.pos(),
              (eng::Vec2{c.hull.x + c.side.x * tank.cell_w, c.hull.y + c.side.y * tank.cell_h}));
    man.set_angle(c.facing);
    world.input().key_down(key::W);
    for (int f = 0; f < 400; ++f) {
      frames(1);
      ASSERT_EQ(count(game::oPlayerSoldier), 1) << "he walked into the tank";
      ASSERT_TRUE(man.x() >= 32 && man.x() <= 4000 - 32 && man.y() >= 32 && man.y() <= 2112 - 32)
          << man.x() << ", " << man.y() << " frame " << f;
    }
    world.input().key_up(key::W);
    world.remove(man);
    hull.num("active"_f) = 1;
  }
}

TEST_F(Crewman, TheCameraGoesWithHimAndBackToTheTank) {
  Entity& man = crewman_out();
  Entity& hull = *first(game::oTank1);
  man.set_pos(hull.x() + 400, hull.y() + 200);  // walked off
  frames(1);
  // In the middle of the screen below the HUD band.
  const eng::Vec2 middle{640, (64 + 720) / 2.0};
  EXPECT_EQ(world.scene_to_gui(man.pos()), middle);
  world.remove(man);  // aboard again
  frames(1);
  EXPECT_EQ(world.scene_to_gui(hull.pos()), middle);
}

}  // namespace

namespace {

// The crewman's on-screen keys, above the right pad: E over the turret's right key, G over the
// cannon's.
struct CrewKey {
  int code;   // the keyboard's key
  int bound;  // what it does, which the finger's key holds too
  eng::Vec2 centre;
};
constexpr CrewKey kExitKey{key::E, game::act(game::Action::LeaveTank), {1232, 480}},
    kGrenadeKey{key::G, game::act(game::Action::Grenade), {1136, 480}};

}  // namespace

TEST_F(Crewman, TheTouchKeysForEAndGHoldExactlyAsTheKeyboardDoes) {
  Entity& hull = quiet_battle();
  // Held and pressed, frame by frame, as a key goes down for three frames and comes up.
  auto key_flags = [&](int bound, const std::function<void(bool)>& hold) {
    std::vector<std::pair<bool, bool>> out;
    for (int f = 0; f < 5; ++f) {
      if (f == 0) hold(true);
      if (f == 3) hold(false);
      frames(1);
      out.push_back({world.input().held(bound), world.input().pressed(bound)});
    }
    return out;
  };
  for (const CrewKey& k : {kExitKey, kGrenadeKey}) {
    SCOPED_TRACE(k.code);
    auto& in = world.input();
    const auto typed =
        key_flags(k.bound, [&](bool down) { down ? in.key_down(k.code) : in.key_up(k.code); });
    if (k.code == key::E) press(key::E);  // the typed E stepped out: back in for the finger's
    world.for_each(game::oPlayerSoldier, [&](Entity& e) { world.remove(e); });
    hull.num("active"_f) = 1;
    world.for_each(game::oPlayerGrenade, [&](Entity& e) { world.remove(e); });
    const auto touched = key_flags(
        k.bound, [&](bool down) { down ? in.finger_down(1, k.centre) : in.finger_up(1); });
    EXPECT_EQ(typed, touched);
  }
  // What they do: a finger held on E steps out once, on G throws one grenade.
  world.for_each(game::oPlayerSoldier, [&](Entity& e) { world.remove(e); });
  hull.num("active"_f) = 1;
  world.input().finger_down(2, kExitKey.centre);
  frames(10);
  world.input().finger_up(2);
  frames(1);
  EXPECT_EQ(count(game::oPlayerSoldier), 1);
  world.input().finger_down(3, kGrenadeKey.centre);
  frames(10);
  world.input().finger_up(3);
  frames(1);
  EXPECT_EQ(count(game::oPlayerGrenade), 1);
}

TEST_F(Crewman, TheGrenadeKeyShowsOnlyWhileHeIsOutAndTheExitKeyWhileHeIsIn) {
  quiet_battle();
  auto key_drawn = [&](int frame) {
    for (const eng::DrawOp& op : draw.ops)
      if (op.type == eng::DrawOp::Type::Sprite && op.sprite.sprite == world.sprite("sTouchKeys") &&
          op.sprite.frame == frame)
        return true;
    return false;
  };
  constexpr int kExitFace = 11, kGrenadeFace = 12;
  frames(1);
  EXPECT_TRUE(key_drawn(kExitFace));
  EXPECT_FALSE(key_drawn(kGrenadeFace));
  press(key::E);
  frames(1);
  EXPECT_FALSE(key_drawn(kExitFace));
  EXPECT_TRUE(key_drawn(kGrenadeFace));
}
