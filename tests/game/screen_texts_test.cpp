// Every screen's texts as the last frame drew them, on a phone's shape and at 4:3: large enough
// to read at a phone's arm's length, on the screen, inside the panel each stands on, and none
// over another.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

#include "engine/keys.hpp"
#include "game/state/kinds.hpp"
#include "screen_fixture.hpp"

namespace {

using test::Screen;

// The smallest text a player reads on a phone held sideways, and the HUD's counters, in GUI
// units.
constexpr double kSmallestText = 22, kSmallestCounter = 26;

struct ScreenCase {
  const char* name;
  std::function<void(Screen&)> reach;
};

void market(Screen& s) {
  s.world->enter_scene_now("rBuy");
  s.frames(5);
}
void catalogue(Screen& s) {
  market(s);
  s.tap({960, 360});
}
void battle(Screen& s) {
  s.enter_battle();
  s.frames(3);
}
// The battle once its briefing has gone.
void fighting(Screen& s) {
  battle(s);
  s.world->for_each(game::oNewLevel, [&](eng::Entity& e) { s.world->remove(e); });
  s.frames(2);
}

// A hint up, once the briefing has gone: the longest of the on-screen keys' words, or the
// drive's in the keyboard's.
void hint(Screen& s, bool keys) {
  s.state->options.hints_done = {true, true, true, true, true, false};
  if (keys) s.state->options.hints_done = {};
  fighting(s);
  if (keys) s.press(eng::key::Shift);
  s.frames(50);
  const eng::Entity* up = s.world->first(game::oHint);
  EXPECT_TRUE(up && up->num(eng::field_key("hint")) >= 0) << "a hint is up";
}

const std::vector<ScreenCase>& screens() {
  static const std::vector<ScreenCase> all{
      {"title", [](Screen& s) { s.frames(40); }},
      {"options",
       [](Screen& s) {
         s.frames(5), s.tap({96, 250});
       }},
      {"board",
       [](Screen& s) {
         s.frames(5), s.tap({1184, 250}), s.frames(5);
       }},
      {"credits",
       [](Screen& s) {
         s.world->enter_scene_now("rCredits");
         s.frames(5);
       }},
      {"market_notice", market},
      {"catalogue", catalogue},
      {"premium_page",
       [](Screen& s) {
         catalogue(s);
         for (int i = 0; i < 3; ++i) s.tap({1208, 560});
       }},
      {"garage",
       [](Screen& s) {
         s.world->enter_scene_now("rGarage");
         s.frames(5);
       }},
      {"supply_shop",
       [](Screen& s) {
         catalogue(s), s.tap({70, 440}), s.frames(3);
       }},
      {"prize_wheel",
       [](Screen& s) {
         catalogue(s), s.tap({70, 560}), s.frames(3);
       }},
      {"reel",
       [](Screen& s) {
         market(s), s.frames(45), s.tap({70, 300}), s.frames(10);
       }},
      {"briefing", battle},
      {"hud", fighting},
      {"hint", [](Screen& s) { hint(s, false); }},
      {"hint_keys", [](Screen& s) { hint(s, true); }},
      {"ammo_offer",
       [](Screen& s) {
         fighting(s);
         s.state->campaign.ammo = 0;
         s.press(eng::key::Space);
         s.frames(3);
       }},
      {"pause", [](Screen& s) { fighting(s), s.press(eng::key::P), s.frames(2); }},
      {"game_over",
       [](Screen& s) {
         fighting(s);
         s.world->create(game::oGameOver, 640, 296, 0.0);
         s.frames(3);
       }},
      {"victory",
       [](Screen& s) {
         fighting(s);
         s.world->create(game::oNextLevel, 640, 296, 0.0);
         s.frames(3);
       }},
  };
  return all;
}

std::string describe(const eng::DrawnText& t) {
  std::ostringstream os;
  os << '"' << t.text << "\" at (" << t.box.left << ", " << t.box.top << ", " << t.box.right << ", "
     << t.box.bottom << ") size " << t.size;
  return os.str();
}

bool overlap(const eng::Rect& a, const eng::Rect& b) {
  // A unit of slack: the rasterised boxes of neighbouring lines touch.
  return a.left + 1 < b.right && b.left + 1 < a.right && a.top + 1 < b.bottom &&
         b.top + 1 < a.bottom;
}

// A screen's width, and whether the options ask for large text.
struct Look {
  int width;
  bool large;
};

class ScreenTextsTest : public ::testing::TestWithParam<std::tuple<Look, std::size_t>> {};

TEST_P(ScreenTextsTest, EveryTextIsLargeOnTheScreenAndClearOfTheOthers) {
  const auto [look, which] = GetParam();
  const int width = look.width;
  const ScreenCase& c = screens()[which];
  Screen s(std::string("texts_") + c.name, width, 720, look.large);
  c.reach(s);
  const std::vector<eng::DrawnText>& texts = s.world->drawn_texts();
  ASSERT_FALSE(texts.empty()) << c.name;
  const eng::Rect screen = s.world->gui_screen();
  const bool in_battle = s.world->scene().name == "rLvl1";
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const eng::DrawnText& t = texts[i];
    const bool gui = t.layer == eng::Layer::Gui;
    const bool counter = gui && in_battle && t.box.top >= 24 && t.box.bottom <= 72;
    EXPECT_GE(t.size, counter ? kSmallestCounter : kSmallestText) << describe(t);
    // The window is 720 high; a one-screen scene on a 4:3 one is letterboxed at 1280 wide.
    EXPECT_DOUBLE_EQ(t.px, t.size * std::min(1.0, width / screen.width()));
    if (!gui) continue;  // a label on the field goes where its enemy goes
    // Within the smallest panel it stands on, if it stands on one.
    const eng::Vec2 centre{(t.box.left + t.box.right) / 2, (t.box.top + t.box.bottom) / 2};
    const eng::Rect* panel = nullptr;
    for (const eng::Rect& p : s.world->drawn_panels())
      if (p.contains(centre) &&
          (!panel || p.width() * p.height() < panel->width() * panel->height()))
        panel = &p;
    if (panel) {
      EXPECT_TRUE(t.box.left >= panel->left - 1 && t.box.right <= panel->right + 1 &&
                  t.box.top >= panel->top - 1 && t.box.bottom <= panel->bottom + 1)
          << describe(t) << " runs out of its panel (" << panel->left << ", " << panel->top << ", "
          << panel->right << ", " << panel->bottom << ")";
    }
    EXPECT_TRUE(t.box.left >= screen.left && t.box.right <= screen.right && t.box.top >= 0 &&
                t.box.bottom <= screen.bottom)
        << describe(t) << " runs off the screen";
    // Labels on the field move with what they label; the screen's own texts stay apart.
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      if (texts[j].layer != eng::Layer::Gui) continue;
      EXPECT_FALSE(overlap(t.box, texts[j].box)) << describe(t) << " over " << describe(texts[j]);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenTextsTest,
                         ::testing::Combine(::testing::Values(Look{1560, false}, Look{960, false},
                                                              Look{1560, true}),
                                            ::testing::Range<std::size_t>(0, 19)),
                         [](const auto& info) {
                           const Look look = std::get<0>(info.param);
                           return std::string(screens()[std::get<1>(info.param)].name) + "_" +
                                  std::to_string(look.width) + (look.large ? "_large" : "");
                         });

TEST(ScreenTexts, EveryScreenIsListed) { EXPECT_EQ(screens().size(), 19u); }

}  // namespace
