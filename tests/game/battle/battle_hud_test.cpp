// What the battle shows over the field, headless: the counters and the armor bar, the flash of
// a hit, the arrows toward enemies out of sight, the touch keys' faces and the briefing's
// ENGAGE button.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../quiet_battle.hpp"

using eng::DrawOp;
using eng::Entity;
using namespace eng::literals;
namespace key = eng::key;

namespace {

// DejaVu Sans at the counters' 26 px: no glyph of a number is wider than this.
constexpr double kWidestGlyph = 16.6;
const eng::Color kArrowInk{255, 90, 50};

class BattleHud : public test::QuietBattle {
 protected:
  std::vector<const DrawOp*> gui_ops(DrawOp::Type type) const {
    std::vector<const DrawOp*> out;
    for (const DrawOp& op : draw.ops)
      if (op.layer == eng::Layer::Gui && op.type == type) out.push_back(&op);
    return out;
  }
  const DrawOp* gui_text(const std::string& t) const {
    for (const DrawOp* op : gui_ops(DrawOp::Type::Text))
      if (op->text == t) return op;
    return nullptr;
  }
  int arrows() const {
    int n = 0;
    for (const DrawOp* op : gui_ops(DrawOp::Type::Line)) n += op->color == kArrowInk;
    return n / 2;  // two strokes each
  }
};

TEST_F(BattleHud, CountersOfEightDigitsEndBeforeTheNextIcon) {
  quiet_battle(12345678.5);
  campaign().stars = campaign().funds = campaign().fuel = 87654321;
  campaign().mgrnds = campaign().ammo = 99999999;
  frames(1);
  std::vector<double> icons;
  for (const DrawOp* op : gui_ops(DrawOp::Type::Sprite))
    if (op->sprite.pos.y == 44) icons.push_back(op->sprite.pos.x);
  ASSERT_EQ(icons.size(), 6u);
  std::vector<const DrawOp*> values;
  for (const DrawOp* op : gui_ops(DrawOp::Type::Text))
    if (op->rect.top == 31 && (op->color == eng::kYellow)) values.push_back(op);
  ASSERT_EQ(values.size(), 6u);
  EXPECT_EQ(values[3]->text, "12345678.50");
  for (std::size_t i = 0; i + 1 < values.size(); ++i) {
    const double right =
        values[i]->rect.left + kWidestGlyph * static_cast<double>(values[i]->text.size());
    EXPECT_LT(right, icons[i + 1] - 12) << values[i]->text;  // icons are 24 across
  }
  // The band lets an enemy under it show; each value stands on a pill dark enough to read it
  // over any scenery.
  const auto rects = gui_ops(DrawOp::Type::Rect);
  const auto band = std::find_if(rects.begin(), rects.end(), [](const DrawOp* r) {
    return r->rect.top == 0 && r->rect.right == 1280 && r->rect.bottom == 64;
  });
  ASSERT_NE(band, rects.end());
  EXPECT_LE((*band)->alpha, 0.35);
  const auto pills = gui_ops(DrawOp::Type::RoundRect);
  for (const DrawOp* v : values) {
    const double right = v->rect.left + kWidestGlyph * static_cast<double>(v->text.size());
    EXPECT_TRUE(std::any_of(pills.begin(), pills.end(), [&](const DrawOp* p) {
      return p->alpha >= 0.75 && p->rect.left <= v->rect.left && p->rect.right >= right &&
             p->rect.top <= 31 && p->rect.bottom >= 31 + 26;
    })) << v->text;
  }
}

TEST_F(BattleHud, AHitFlashesTheArmorAndTheEdgesAndTheBarShowsWhatIsLeft) {
  quiet_battle(24);
  frames(1);
  auto red_edges = [&] {
    int n = 0;
    for (const DrawOp* op : gui_ops(DrawOp::Type::Rect))
      n += op->color == eng::Color{220, 30, 20} && op->alpha > 0 &&
           op->rect.top != 54;  // not the bar
    return n;
  };
  auto bar_fill = [&] {
    for (const DrawOp* op : gui_ops(DrawOp::Type::Rect))
      if (op->rect.top == 54 && op->alpha == 1) return op->rect.width();
    return 0.0;
  };
  EXPECT_EQ(red_edges(), 0);
  EXPECT_DOUBLE_EQ(bar_fill(), 112);
  campaign().stat[game::Stat::Armor] = 6;  // a hit
  frames(1);
  EXPECT_GE(red_edges(), 4);
  EXPECT_DOUBLE_EQ(bar_fill(), 28);
  const DrawOp* armor = gui_text("6");
  ASSERT_NE(armor, nullptr);
  EXPECT_EQ(armor->color, (eng::Color{220, 30, 20}));
  frames(12);
  EXPECT_EQ(red_edges(), 0) << "the flash is brief";
  EXPECT_EQ(gui_text("6")->color, eng::kYellow);
  campaign().stat[game::Stat::Armor] = 30;  // armor picked up: no flash, and a full bar again
  frames(1);
  EXPECT_EQ(red_edges(), 0);
  EXPECT_DOUBLE_EQ(bar_fill(), 112);
}

TEST_F(BattleHud, ArrowsPointAtEnemiesInReachThatThePlayerCannotSee) {
  Entity& hull = quiet_battle();
  world.for_each(world.kind("oTestEnemy"), [&](Entity& e) { world.remove(e); });
  struct Case {
    eng::Vec2 offset;  // from the tank
    int arrows;
    const char* where;
  };
  const Case cases[] = {
      {{0, -120}, 0, "in plain sight"},
      {{0, 420}, 1, "below the screen, in reach"},
      {{-380, 100}, 1, "under the left pad"},
      {{0, -700}, 0, "out of reach"},
  };
  for (const Case& c : cases) {
    Entity& enemy = world.create("oTestEnemy", hull.x() + c.offset.x, hull.y() + c.offset.y, 0.0);
    frames(1);
    EXPECT_EQ(arrows(), c.arrows) << c.where;
    world.remove(enemy);
  }
}

TEST_F(BattleHud, TheKeysShowTheHatchAndTheTrucksClearOfTheirLetters) {
  quiet_battle();
  campaign().trucks = 12;
  frames(1);
  EXPECT_NE(gui_text("SHUT"), nullptr);
  const DrawOp* count = gui_text("12");
  ASSERT_NE(count, nullptr);
  // The T key spans 992 to 1088; its letter stands in its top left corner.
  EXPECT_GT(count->rect.left, 992 + 40);
  press(key::O);
  frames(1);
  EXPECT_NE(gui_text("OPEN"), nullptr);
  EXPECT_EQ(gui_text("SHUT"), nullptr);
}

class Briefing : public test::GameFixture {
 protected:
  // The ENGAGE pictures of the last frame.
  std::vector<eng::Vec2> engage_drawn() const {
    std::vector<eng::Vec2> out;
    for (const DrawOp& op : draw.ops)
      if (op.type == DrawOp::Type::Sprite && op.sprite.sprite == world.sprite("sEngageButton"))
        out.push_back(op.sprite.pos);
    return out;
  }
};

TEST_F(Briefing, OnlyTheEngageAtThePlayersEndShowsAndItStaysOnScreenUntilTheBriefingEnds) {
  for (int seed : {1, 2, 3, 4}) {
    world.rng().reseed(seed);
    start_battle();
    frames(1);
    const Entity& hull = *first(game::oTank1);
    auto shown = engage_drawn();
    ASSERT_EQ(shown.size(), 1u) << "seed " << seed;
    EXPECT_EQ(shown[0].x < world.scene_width() / 2, hull.x() < world.scene_width() / 2);
    // The tank drives far up the field: the button keeps to the view.
    first(game::oTank1)->set_pos(hull.x(), 300);
    frames(2);
    shown = engage_drawn();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(world.view().rect().contains(shown[0]));
    // A tap where it is shown ends the briefing.
    world.input().tap(world.scene_to_gui(shown[0]));
    frames(1);
    EXPECT_EQ(count(game::oNewLevel), 0);
    EXPECT_TRUE(engage_drawn().empty());
  }
  // Left alone, the button goes with the briefing.
  start_battle();
  frames(121);
  EXPECT_EQ(count(game::oNewLevel), 0);
  EXPECT_TRUE(engage_drawn().empty());
}

// The briefing points at its ENGAGE button wherever the view has put it: an arrow from the
// briefing to the button, and a ring round the button; both go with the briefing.
TEST_F(Briefing, TheBriefingPointsAtItsEngageButton) {
  auto yellow = [&](DrawOp::Type type) {
    std::vector<eng::Rect> out;
    for (const DrawOp& op : draw.ops)
      if (op.type == type && op.layer == eng::Layer::Gui && op.color == eng::kYellow)
        out.push_back(op.rect);
    return out;
  };
  for (int seed : {1, 2}) {
    for (const double tank_y : {1056.0, 300.0}) {
      world.rng().reseed(seed);
      start_battle();
      first(game::oTank1)->set_pos(first(game::oTank1)->x(), tank_y);
      frames(2);
      const auto shown = engage_drawn();
      ASSERT_EQ(shown.size(), 1u);
      const eng::Vec2 button = world.scene_to_gui(shown[0]);
      const std::string at = "seed " + std::to_string(seed) + ", tank at " + std::to_string(tank_y);
      // The shaft is the first yellow line: from its tail by the briefing to its tip by the
      // button.
      const auto lines = yellow(DrawOp::Type::Line);
      ASSERT_FALSE(lines.empty()) << at;
      const eng::Vec2 tail{lines[0].left, lines[0].top}, tip{lines[0].right, lines[0].bottom};
      auto distance = [&](eng::Vec2 p) { return std::hypot(p.x - button.x, p.y - button.y); };
      EXPECT_LT(distance(tip), distance(tail)) << at;
      EXPECT_LT(std::abs(tip.x - button.x), 80 + 24) << at;
      EXPECT_LT(std::abs(tip.y - button.y), 32 + 24) << at;
      const auto rings = yellow(DrawOp::Type::RoundRect);
      EXPECT_TRUE(std::any_of(rings.begin(), rings.end(), [&](const eng::Rect& r) {
        return r.contains(button);
      })) << at;
      world.input().tap(button);
      frames(1);
      EXPECT_TRUE(yellow(DrawOp::Type::Line).empty()) << at;
      EXPECT_TRUE(yellow(DrawOp::Type::RoundRect).empty()) << at;
    }
  }
}

}  // namespace
