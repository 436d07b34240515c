// The battle's on-screen keys as a thumb meets them: large, apart, in the screen's corners at
// any width, lit while held, and labelled with their keyboard keys only for a keyboard player.
#include <algorithm>
#include <string>
#include <vector>

#include "../quiet_battle.hpp"

using eng::Rect;

namespace {

class TouchKeys : public test::QuietBattle {
 protected:
  // The battle's keys where they stand now (the pause key last).
  std::vector<Rect> keys() {
    std::vector<Rect> out;
    for (int handle = 1; handle < 64; ++handle) {
      const Rect r = world.input().touch_key_area(handle);
      if (!r.empty()) out.push_back(r);
    }
    return out;
  }
  bool drew_text(const std::string& t) const {
    for (const eng::DrawOp& op : draw.ops)
      if (op.type == eng::DrawOp::Type::Text && op.text == t) return true;
    return false;
  }
  int lit_rims() const {
    int n = 0;
    for (const eng::DrawOp& op : draw.ops)
      n += op.type == eng::DrawOp::Type::RoundRect && op.alpha == 1 &&
           op.color == eng::Color{255, 220, 90};
    return n;
  }
};

double gap(const Rect& a, const Rect& b) {
  const double dx = std::max(a.left - b.right, b.left - a.right);
  const double dy = std::max(a.top - b.bottom, b.top - a.bottom);
  return std::max(dx, dy);
}

TEST_F(TouchKeys, EveryKeyIsAThumbWideApartFromTheOthersAndInItsCorner) {
  for (const int width : {960, 1280, 1560, 1680}) {
    world.input().resize(width);
    quiet_battle();
    frames(1);
    const std::vector<Rect> all = keys();
    ASSERT_EQ(all.size(), 14u) << width;
    const Rect screen = world.gui_screen();
    for (std::size_t i = 0; i < all.size(); ++i) {
      EXPECT_GE(all[i].width(), 96) << width << ": key " << i;
      EXPECT_GE(all[i].height(), 96) << width << ": key " << i;
      EXPECT_TRUE(all[i].left >= screen.left && all[i].right <= screen.right) << width;
      for (std::size_t j = i + 1; j < all.size(); ++j)
        EXPECT_GE(gap(all[i], all[j]), 16) << width << ": keys " << i << " and " << j;
    }
    // The left pad (the first five) in the bottom-left corner, the rest of the battle's keys in
    // the bottom-right one, the pause key in the top-right one.
    for (std::size_t i = 0; i < 5; ++i) EXPECT_LT(all[i].right, screen.left + 340) << width;
    EXPECT_EQ(all[2].left, screen.left + 8) << "A, at the left edge";
    EXPECT_EQ(all[1].bottom, 712) << "S, at the bottom";
    for (std::size_t i = 5; i < 13; ++i) EXPECT_GT(all[i].left, screen.right - 340) << width;
    EXPECT_EQ(all[10].right, screen.right - 8) << "the hatch key, in the corner";
    EXPECT_EQ(all[13], (Rect{screen.right - 96, 0, screen.right, 96}));
    world.restart_game();
    frames(1);
  }
}

TEST_F(TouchKeys, AHeldKeyIsLitWhileAFingerHoldsIt) {
  quiet_battle();
  frames(1);
  EXPECT_EQ(lit_rims(), 0);
  const Rect fire = keys()[8];
  world.input().finger_down(4, {fire.left + 48, fire.top + 48});
  frames(1);
  EXPECT_TRUE(world.input().held(game::act(game::Action::Cannon)));
  EXPECT_EQ(lit_rims(), 1);
  frames(5);
  EXPECT_EQ(lit_rims(), 1) << "for as long as it is held";
  world.input().finger_up(4);
  frames(1);
  EXPECT_EQ(lit_rims(), 0);
}

TEST_F(TouchKeys, KeyboardLettersShowOnlyWhileTheKeyboardIsInUse) {
  quiet_battle();
  frames(1);
  EXPECT_FALSE(drew_text("W")) << "a fresh battle shows no letters";
  press(eng::key::Q);
  frames(1);
  for (const char* letter : {"W", "S", "A", "D", "Q", "T", "M", "O", "E", "P"})
    EXPECT_TRUE(drew_text(letter)) << letter;
  // A finger on the screen: a touch player again.
  world.input().finger_down(1, {640, 300});
  frames(1);
  world.input().finger_up(1);
  frames(1);
  EXPECT_FALSE(drew_text("W"));
}

}  // namespace
