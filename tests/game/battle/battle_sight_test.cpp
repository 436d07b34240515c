// What the player sees of the fire aimed at him: the camera keeps as much of the field in sight
// above the tank as below it, and an enemy that fires from out of sight is marked at the edge
// of the screen toward it while its shots are fresh.
#include <cmath>
#include <string>
#include <vector>

#include "../quiet_battle.hpp"

using eng::DrawOp;
using eng::Entity;
using eng::Vec2;
using namespace eng::literals;

namespace {

const eng::Color kFireRed{255, 40, 30};
const eng::Color kArrowInk{255, 90, 50};
constexpr double kBand = 64;
constexpr double kInset = 22;  // a mark's room from the edge of the clear view
constexpr int kMarkFrames = 45;
constexpr double kEnemyReach = 460;  // the largest gap at which an enemy turret fires

class BattleSight : public test::QuietBattle {
 protected:
  // The red flashes of the last frame: where each stands on the GUI layer.
  std::vector<Vec2> fire_marks() const {
    std::vector<Vec2> out;
    for (const DrawOp& op : draw.ops)
      if (op.layer == eng::Layer::Gui && op.type == DrawOp::Type::Circle && op.color == kFireRed)
        out.push_back({(op.rect.left + op.rect.right) / 2, (op.rect.top + op.rect.bottom) / 2});
    return out;
  }
  int plain_arrows() const {
    int n = 0;
    for (const DrawOp& op : draw.ops)
      n += op.layer == eng::Layer::Gui && op.type == DrawOp::Type::Line && op.color == kArrowInk;
    return n / 2;  // two strokes each
  }
  int shots() { return count(game::oEnemyShots); }
  // A mark stands on the way from the player's tank toward `enemy`.
  void expect_toward(Vec2 mark, const Entity& enemy) {
    const Vec2 tank = world.scene_to_gui(first(game::oTank1)->pos());
    const Vec2 at = world.scene_to_gui(enemy.pos());
    EXPECT_NEAR(std::atan2(mark.y - tank.y, mark.x - tank.x),
                std::atan2(at.y - tank.y, at.x - tank.x), 0.02);
  }
  // Steps until an enemy shot is made (at most `limit` frames); whether one was.
  bool until_a_shot(int limit) {
    const int before = shots();
    for (int f = 0; f < limit; ++f) {
      frames(1);
      if (shots() > before) return true;
    }
    return false;
  }
  // An enemy tank whose gun fires in `in` frames and then every `every`.
  Entity& enemy_tank(Vec2 at, int in, int every) {
    Entity& tank = world.create(game::oTank_ai, at.x, at.y, 0.0);
    Entity& turret = *world.get(tank.ref("turret"_f));
    turret.num("stat[2]"_f) = every;
    turret.arm(0, in);
    return tank;
  }
};

TEST_F(BattleSight, TheTankSitsInTheMiddleOfTheFieldTheBandLeavesClear) {
  struct Case {
    int screen_width;
    bool large_text;
  };
  for (const Case c : {Case{1280, false}, Case{1560, false}, Case{1280, true}}) {
    SCOPED_TRACE(testing::Message() << c.screen_width << (c.large_text ? ", large text" : ""));
    state.options.large_text = c.large_text;
    world.input().resize(c.screen_width);
    Entity& hull = quiet_battle(1000);
    frames(1);
    const eng::View& v = world.view();
    const double band = kBand * (c.large_text ? 1.25 : 1);
    const double above = hull.y() - (v.y + band), below = v.y + v.h - hull.y();
    EXPECT_DOUBLE_EQ(above, below);
    EXPECT_DOUBLE_EQ(above + below, 720 - band);
    // To the sides the whole of the enemy's reach is in sight.
    EXPECT_DOUBLE_EQ(hull.x() - v.x, v.x + v.w - hull.x());
    EXPECT_GT(hull.x() - v.x, kEnemyReach + 64);
    // Near the scene's edges the view keeps to the scene.
    hull.set_pos(100, 100);
    frames(1);
    EXPECT_EQ(v.x, 0);
    EXPECT_EQ(v.y, 0);
    hull.set_pos(world.scene_width() - 100, world.scene_height() - 100);
    frames(1);
    EXPECT_DOUBLE_EQ(v.x + v.w, world.scene_width());
    EXPECT_DOUBLE_EQ(v.y + v.h, world.scene_height());
  }
}

TEST_F(BattleSight, AnEnemyFiringFromOutOfSightIsMarkedAtTheEdgeTowardIt) {
  struct Case {
    const char* where;
    Vec2 offset;  // from the player's tank
    bool marked;
    Vec2 mark;  // where the mark stands on the GUI layer, within 8 units
  };
  const Case cases[] = {
      // A tank holds its ground once within 320 of the player, and fires from there.
      {"a tank in sight beside the player", {300, 0}, false, {}},
      {"a tank in sight above the player", {0, -300}, false, {}},
      {"a tank under the band", {0, -400}, true, {640, kBand + kInset}},
      {"a tank below the screen", {0, 400}, true, {640, 720 - kInset}},
      {"a tank under the right pad", {350, 150}, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    Entity& hull = quiet_battle(1000);
    Entity& enemy = enemy_tank({hull.x() + c.offset.x, hull.y() + c.offset.y}, 60, 150);
    frames(58);
    EXPECT_TRUE(fire_marks().empty()) << "not before it fires";
    ASSERT_TRUE(until_a_shot(3));
    const std::vector<Vec2> marks = fire_marks();
    if (!c.marked) {
      EXPECT_TRUE(marks.empty());
      continue;
    }
    ASSERT_EQ(marks.size(), 1u);
    const Vec2 enemy_on_screen = world.scene_to_gui(enemy.pos());
    if (c.mark.x != 0) {
      EXPECT_FALSE((eng::Rect{0, kBand, 1280, 720}.contains(enemy_on_screen)))
          << "the enemy stands off screen or under the band";
      EXPECT_NEAR(marks[0].x, c.mark.x, 8);
      EXPECT_NEAR(marks[0].y, c.mark.y, 8);
    }
    expect_toward(marks[0], enemy);
    EXPECT_EQ(plain_arrows(), 0) << "its red mark stands in for the arrow";
  }
}

TEST_F(BattleSight, TheMarkShowsOnlyForAWhileAfterEachShot) {
  Entity& hull = quiet_battle(1000);
  enemy_tank({hull.x(), hull.y() + 400}, 10, 120);
  frames(9);
  EXPECT_TRUE(fire_marks().empty());
  EXPECT_EQ(plain_arrows(), 1) << "an enemy in reach out of sight has its arrow";
  for (int shot = 0; shot < 2; ++shot) {
    ASSERT_TRUE(until_a_shot(shot == 0 ? 2 : 120));
    for (int f = 0; f < kMarkFrames; ++f) {
      ASSERT_EQ(fire_marks().size(), 1u) << "frame " << f << " after shot " << shot;
      frames(1);
    }
    EXPECT_TRUE(fire_marks().empty());
    EXPECT_EQ(plain_arrows(), 1);
  }
}

TEST_F(BattleSight, EmplacementsAndSoldiersFiringFromOffScreenAreMarkedToo) {
  struct Case {
    const char* kind;
    Vec2 offset;
    double Vec2::*axis;  // the mark stands at `edge` on this axis
    double edge;
  };
  const Case cases[] = {
      {"oBunker", {900, -100}, &Vec2::x, 1280 - kInset},
      {"oTower", {0, -650}, &Vec2::y, kBand + kInset},
      {"oSoldier1", {-900, -100}, &Vec2::x, kInset},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Entity& hull = quiet_battle(1000);
    Entity& enemy = world.create(c.kind, hull.x() + c.offset.x, hull.y() + c.offset.y, 0.0);
    if (enemy.kind() == game::oSoldier1) enemy.text("soldiertype"_f) = "Rifle";
    // One chance in three, or in six, every three seconds.
    ASSERT_TRUE(until_a_shot(90 * 40));
    const std::vector<Vec2> marks = fire_marks();
    ASSERT_EQ(marks.size(), 1u);
    expect_toward(marks[0], enemy);
    EXPECT_NEAR(marks[0].*c.axis, c.edge, 6);
  }
}

TEST_F(BattleSight, AtTheRoadsEndBesideTheLeftPadTheMarksStillStandOnTheWayToTheShooter) {
  Entity& hull = quiet_battle(1000);
  hull.set_pos(256, 1056);  // where a battle starts at the left: the view stops at the edge
  Entity& rifleman = world.create(game::oSoldier1, 150, 500, 0.0);
  rifleman.text("soldiertype"_f) = "Rifle";
  ASSERT_TRUE(until_a_shot(90 * 40));
  const std::vector<Vec2> marks = fire_marks();
  ASSERT_EQ(marks.size(), 1u);
  expect_toward(marks[0], rifleman);
  EXPECT_NEAR(marks[0].y, kBand + kInset, 6);
}

}  // namespace
