// The credits scene and the outward links: the credits text, the link buttons, the back arrow,
// and the title's own links (MORE GAMES, the leaderboard button's place).
#include <algorithm>

#include "../game_fixture.hpp"
#include "game/campaign_json.hpp"
#include "game/state/save_file.hpp"

using eng::Entity;

namespace {

class Credits : public test::GameFixture {
 protected:
  void open_credits() {
    world.start();
    world.enter_scene_now("rCredits");
    frames(1);
  }
  void tap_at(eng::Vec2 p) {
    world.input().tap(world.scene_to_gui(p));
    frames(1);
  }
  const eng::DrawOp* text(const std::string& t) const {
    for (const eng::DrawOp& op : draw.ops)
      if (op.type == eng::DrawOp::Type::Text && op.text == t) return &op;
    return nullptr;
  }
  // Checks that `t` was drawn with its top-left (or its centre) at `at`, in `colour`.
  void expect_text(const std::string& t, eng::Vec2 at, eng::Color colour) const {
    const eng::DrawOp* op = text(t);
    ASSERT_NE(op, nullptr) << t;
    EXPECT_EQ((eng::Vec2{op->rect.left, op->rect.top}), at) << t;
    EXPECT_EQ(op->color, colour) << t;
  }
};

TEST_F(Credits, TheCreditsNameWhoMadeTheGame) {
  open_credits();
  const game::Settings& s = state.settings;
  ASSERT_FALSE(s.design.empty());
  // The heading and every line inside the panel, clear of its top rim.
  const eng::Rect panel = first(game::oCredits)->box();
  for (const eng::DrawOp& op : draw.ops)
    if (op.type == eng::DrawOp::Type::Text && op.rect.top < 470) {
      EXPECT_GE(op.rect.top, panel.top + 16) << op.text;
      EXPECT_GE(op.rect.left, panel.left + 16) << op.text;
    }
  expect_text("CREDITS:", {48, 146}, eng::kBlack);
  // The names in one block below the heading, and the thanks below them, each broken between
  // its words to fit the panel.
  std::vector<std::string> blocks;
  for (const eng::DrawOp& op : draw.ops)
    if (op.type == eng::DrawOp::Type::Text && op.color == eng::kBlack && op.rect.left == 48 &&
        op.rect.top > 150 && op.rect.top < 410) {
      std::string joined = op.text;
      std::replace(joined.begin(), joined.end(), '\n', ' ');
      blocks.push_back(joined);
    }
  ASSERT_EQ(blocks.size(), 2u);
  for (const std::string& name :
       {std::string("Developed and Published by: Tarnwick"), "Game Design: " + s.design,
        "Artwork: " + s.artwork, "Sound Effects: " + s.sound_effects,
        "Music Attribution: " + s.music})
    EXPECT_NE(blocks[0].find(name), std::string::npos) << name;
  EXPECT_EQ(blocks[1],
            "Thank you for downloading our game! We're a small developer. If you like our games, "
            "please tell a friend and rate us so we can continue making these games. Have a great "
            "day!");
}

TEST_F(Credits, LinkButtonsOpenTheirAddressesAndChangeNothing) {
  struct Case {
    game::GameKind kind;
    std::string game::Settings::*address;
    bool clicks;
    const char* label;  // drawn beside the button, top-left at its offset
    eng::Vec2 label_offset;
    eng::Color label_colour;
  };
  const Case cases[] = {
      {game::oCreativeCommons, &game::Settings::licence, false, "License: ", {-96, 0}, eng::kBlack},
      {game::oTarnwick,
       &game::Settings::homepage,
       false,
       "CHECK OUT OUR HOMEPAGE >>>",
       {-500, 0},
       eng::kYellow},
      {game::oDiscord,
       &game::Settings::discord,
       true,
       "JOIN OUR DISCORD >>>",
       {-500, 0},
       eng::kWhite},
      {game::oRateUsButton, &game::Settings::rate_us, false, nullptr, {}, eng::kYellow},
      {game::obj_Gullmere_banner, &game::Settings::gullmere, false, nullptr, {}, eng::kWhite},
  };
  open_credits();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Entity* button = first(c.kind);
    ASSERT_NE(button, nullptr);
    if (c.label)
      expect_text(c.label, {button->x() + c.label_offset.x, button->y() + c.label_offset.y},
                  c.label_colour);
    const nlohmann::json before = game::campaign_json(campaign());
    const int clicks = audio.count("play", "sndButtonPress");
    services.calls.clear();
    tap_at(button->pos());
    frames(2);
    ASSERT_EQ(services.calls.size(), 1u);
    EXPECT_EQ(services.calls[0].what, "open_url");
    EXPECT_EQ(services.calls[0].text, state.settings.*c.address);
    EXPECT_FALSE(services.calls[0].text.empty());
    EXPECT_EQ(audio.count("play", "sndButtonPress"), clicks + (c.clicks ? 1 : 0));
    EXPECT_EQ(world.scene().name, "rCredits");
    EXPECT_EQ(game::campaign_json(campaign()), before);
    EXPECT_FALSE(std::filesystem::exists(dir / game::kSaveFile));
  }
  // RATE US sits centred in the upper half of its button.
  const eng::DrawOp* rate = text("RATE US");
  ASSERT_NE(rate, nullptr);
  EXPECT_EQ(rate->rect.left, first(game::oRateUsButton)->x());
  EXPECT_EQ(rate->rect.top, first(game::oRateUsButton)->y() - 14);
  EXPECT_EQ(rate->color, eng::kYellow);
}

TEST_F(Credits, TheBackArrowLeadsToTheTitleFromAnywhere) {
  for (eng::Vec2 at : {eng::Vec2{}, eng::Vec2{900, 120}}) {
    open_credits();
    Entity& arrow = *first(game::oBackArrow1);
    if (at != eng::Vec2{}) arrow.set_pos(at);
    campaign().score = 300;
    campaign().funds = 999;  // in memory only: the title reads the file again
    const int clicks = audio.count("play", "sndButtonPress");
    tap_at(arrow.pos());
    EXPECT_EQ(audio.count("play", "sndButtonPress"), clicks + 1);
    EXPECT_EQ(world.scene().name, "rTitle");
    EXPECT_EQ(campaign().score, 0);
    EXPECT_EQ(campaign().funds, 100);
  }
}

TEST_F(Credits, TheTitleOpensTheStorePageAndTheCreditsAndKeepsItsLeaderboardClear) {
  world.start();
  frames(1);
  const auto button_at = [&](double x, double y) {
    Entity* found = nullptr;
    world.for_each(game::oMenuButton, [&](Entity& e) {
      if (e.pos() == eng::Vec2{x, y}) found = &e;
    });
    return found;
  };
  tap_at(button_at(944, 656)->pos());  // MORE GAMES
  ASSERT_EQ(services.count("open_url"), 1);
  EXPECT_EQ(services.of("open_url")[0].text, state.settings.store_page);
  EXPECT_EQ(world.scene().name, "rTitle");

  // The leaderboard button and its panel overlap neither the picture nor a menu button.
  Entity& board = *first(game::obj_leaderboard);
  const eng::Rect panel{board.x() - 80, board.y() - 60, board.x() + 80, board.y() + 80};
  EXPECT_TRUE((eng::Rect{0, 0, 1280, 720}.contains({panel.left, panel.top})));
  EXPECT_TRUE((eng::Rect{0, 0, 1280, 720}.contains({panel.right - 1, panel.bottom - 1})));
  const eng::Rect picture{190, 100, 1090, 400};
  EXPECT_FALSE(panel.overlaps(picture));
  world.for_each(game::oMenuButton, [&](Entity& e) { EXPECT_FALSE(panel.overlaps(e.box())); });
  EXPECT_FALSE(panel.overlaps({48 - 40, 688 - 12, 48 + 40, 688 + 12}));  // the version label
  const eng::DrawOp* label = text("Leaderboard");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ((eng::Vec2{label->rect.left, label->rect.top}), (eng::Vec2{board.x(), board.y() + 48}));

  tap_at(button_at(640, 544)->pos());  // CREDITS
  EXPECT_EQ(world.scene().name, "rCredits");
}

// EXIT saves first; then the program ends, or, in a browser page that cannot close itself, the
// game starts again on the title and reads the save it has just written.
class TitleExit : public Credits {
 protected:
  void tap_exit() {
    world.start();
    frames(1);
    campaign().funds = 777;
    campaign().score = 40;
    Entity* exit = nullptr;
    world.for_each(game::oMenuButton, [&](Entity& e) {
      if (e.pos() == eng::Vec2{944, 544}) exit = &e;
    });
    ASSERT_NE(exit, nullptr);
    tap_at(exit->pos());
    frames(1);
    EXPECT_TRUE(std::filesystem::exists(dir / game::kSaveFile));
  }
};

TEST_F(TitleExit, SavesThenEndsTheProgram) {
  tap_exit();
  EXPECT_TRUE(world.ended());
}

TEST_F(TitleExit, InABrowserSavesThenReturnsToTheTitle) {
  state.can_end_program = false;
  tap_exit();
  EXPECT_FALSE(world.ended());
  EXPECT_EQ(world.scene().name, "rTitle");
  EXPECT_EQ(campaign().funds, 777);  // read back from the file
  EXPECT_EQ(campaign().score, 0);
  EXPECT_EQ(count(game::oMenuButton), 4);
}

}  // namespace
