// The out-of-supplies offers: the pause, the drawing, YES with and without a video, NO.
#include "../quiet_battle.hpp"
#include "engine/reals.hpp"
#include "game/state/save_file.hpp"

using eng::Entity;
using Type = eng::ServiceResult::Type;
using namespace eng::literals;
namespace key = eng::key;

namespace {

struct Case {
  game::GameKind kind;
  double videotype;
  int icon_frame;
  const char* label;
  const char* supply;  // the word the message names
};
constexpr Case kCases[] = {{game::oOutOfFuel, 1, 0, "+15", "FUEL"},
                           {game::oOutOfAmmo, 2, 3, "+10", "AMMO"}};

class Offers : public test::QuietBattle {
 protected:
  Entity& ads() { return *first(game::obj_googleservices); }
  void send(Type t) {
    services.send(t);
    frames(1);
  }
  // A finger on the screen for one frame.
  void touch(eng::Vec2 gui) {
    world.input().finger_down(1, gui);
    frames(1);
    world.input().finger_up(1);
    frames(1);
  }
  const eng::DrawOp* text_containing(const std::string& part) const {
    for (const eng::DrawOp& op : draw.ops)
      if (op.type == eng::DrawOp::Type::Text && op.text.find(part) != std::string::npos) return &op;
    return nullptr;
  }
  std::vector<eng::DrawOp> sprites_of(const char* sprite) const {
    std::vector<eng::DrawOp> out;
    for (const eng::DrawOp& op : draw.ops)
      if (op.type == eng::DrawOp::Type::Sprite && op.sprite.sprite == world.sprite(sprite))
        out.push_back(op);
    return out;
  }
};

TEST_F(Offers, RunningDryFreezesTheBattleAndDrawsTheOffer) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(game::kGameKindNames[c.kind]);
    quiet_battle();
    const std::size_t keys = world.input().touch_key_count();
    audio.calls.clear();
    Entity* offer = run_dry(c.kind);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(audio.calls.front().what, "stop_all");
    EXPECT_EQ(offer->pos(), (eng::Vec2{640, 360}));
    EXPECT_EQ(offer->depth, -9);
    EXPECT_EQ(ads().num("videotype"_f), c.videotype);
    EXPECT_EQ(world.input().touch_key_count(), keys + 2);
    EXPECT_EQ(count(game::obj_googleservices), 1);
    world.for_each_entity([&](Entity& e) {
      EXPECT_EQ(e.active(), e.kind() == c.kind || e.kind() == game::obj_googleservices)
          << world.kind_name(e.kind());
    });

    frames(1);
    // Only the offer draws over the bare grass: no HUD, no scene. (A back-end that keeps
    // pictures shows the frozen battle under it instead.)
    std::vector<eng::DrawOp> gui;
    for (const eng::DrawOp& op : draw.ops) {
      if (op.layer == eng::Layer::Gui)
        gui.push_back(op);
      else
        EXPECT_EQ(op.sprite.sprite, world.sprite("sGrass"));
    }
    EXPECT_EQ(text_containing("Score:"), nullptr);
    // The battle fades behind the offer's panel, which hides what is under it.
    ASSERT_GE(gui.size(), 2u);
    EXPECT_EQ(gui[0].type, eng::DrawOp::Type::Rect);
    EXPECT_EQ(gui[0].color, eng::kBlack);
    const eng::DrawOp& panel = gui[1];
    EXPECT_EQ(panel.type, eng::DrawOp::Type::RoundRect);
    EXPECT_EQ(panel.rect.left, 340);  // wide enough for the message in four lines
    EXPECT_EQ(panel.rect.bottom, 472);
    EXPECT_GE(panel.alpha, 0.9);
    const eng::DrawOp* message = text_containing(std::string("ran out of ") + c.supply + "!");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->rect.left, 368);
    EXPECT_EQ(message->rect.top, 276);
    const auto icons = sprites_of("sGui_Icons");
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].sprite.frame, c.icon_frame);
    EXPECT_EQ(icons[0].sprite.pos, (eng::Vec2{624, 424}));
    const eng::DrawOp* label = text_containing(c.label);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->color, eng::kYellow);
    const auto buttons = sprites_of("s64x64_2");
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0].sprite.pos, (eng::Vec2{448, 424}));
    EXPECT_EQ(buttons[1].sprite.pos, (eng::Vec2{832, 424}));
    EXPECT_EQ(buttons[1].sprite.frame, 1);
    ASSERT_NE(text_containing("YES"), nullptr);
    EXPECT_EQ(text_containing("YES")->rect.left, 448);

    // Frozen: the battle's keys and timers reach nothing while it stands.
    frames(200);
    press(key::R);
    EXPECT_EQ(world.scene().name, "rLvl1");
    EXPECT_EQ(count(c.kind), 1);
    EXPECT_EQ(count("oTestEnemy"), 0);  // deactivated, still there
  }
}

TEST_F(Offers, YesShowsTheVideoResumesAndTheFuelArrivesWithItsEnd) {
  Entity& hull = quiet_battle();
  const game::Campaign before = campaign();
  ASSERT_NE(run_dry(kCases[0].kind), nullptr);
  send(Type::VideoLoaded);  // results arrive while the battle is frozen
  EXPECT_EQ(ads().num("rewarded_loaded"_f), 1);
  const std::size_t keys = world.input().touch_key_count();
  touch({448, 424});  // the on-screen Y over the YES button
  EXPECT_EQ(audio.count("play", "sndButtonPress"), 1);
  EXPECT_EQ(services.count("show_rewarded"), 1);
  EXPECT_EQ(ads().num("rewarded_loaded"_f), 0);
  EXPECT_EQ(count(game::oOutOfFuel), 0);
  EXPECT_EQ(world.input().touch_key_count(), keys - 2);
  EXPECT_TRUE(hull.active());
  EXPECT_EQ(hull.speed(), 0);
  EXPECT_EQ(campaign().fuel, 0);
  // The controller culls the scenery again.
  world.for_each(game::oShrubs,
                 [&](Entity& e) { EXPECT_EQ(e.active(), world.view().rect().contains(e.pos())); });

  for (Type t : {Type::VideoOpened, Type::VideoStarted, Type::VideoWatched, Type::VideoClosed})
    send(t);
  EXPECT_EQ(campaign().fuel, 15);
  EXPECT_EQ(campaign().ammo, before.ammo);
  EXPECT_EQ(campaign().funds, before.funds);
  EXPECT_EQ(ads().num("videotype"_f), 1);
  hold(key::W, 10);
  EXPECT_GT(hull.speed(), 0);
}

TEST_F(Offers, YesWithoutAVideoResumesWithNothingPaid) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(game::kGameKindNames[c.kind]);
    Entity& hull = quiet_battle();
    ASSERT_NE(run_dry(c.kind), nullptr);
    audio.calls.clear();
    press(key::Y);
    EXPECT_EQ(services.count("show_rewarded"), 0);
    EXPECT_EQ(count(c.kind), 0);
    EXPECT_TRUE(hull.active());
    frames(30);
    // What the offer stopped stays stopped until the player drives again.
    for (const auto& call : audio.calls) {
      const bool starts = call.what == "play" || call.what == "loop";
      EXPECT_TRUE(!starts || call.sound == "sndButtonPress") << call.sound;
    }
    if (c.videotype == 1) {
      hold(key::W, 300);  // dry: no driving, and a standing hull burns no fuel, so no new offer
      EXPECT_EQ(hull.speed(), 0);
      EXPECT_EQ(campaign().fuel, 0);
      EXPECT_EQ(count(game::oOutOfFuel), 0);
    } else {
      press(key::Space);  // the next shot finds no shells again
      EXPECT_EQ(count(game::oOutOfAmmo), 1);
    }
  }
}

TEST_F(Offers, NoSavesSubmitsTheScoreAndRestarts) {
  for (const Case& c : kCases) {
    for (bool signed_in : {false, true}) {
      SCOPED_TRACE(testing::Message()
                   << game::kGameKindNames[c.kind] << " signed in " << signed_in);
      services.player_signed_in = signed_in;
      quiet_battle();
      campaign().score = 420;
      ASSERT_NE(run_dry(c.kind), nullptr);
      services.calls.clear();
      touch({832, 424});  // the on-screen N
      EXPECT_EQ(world.scene().name, "rTitle");
      EXPECT_EQ(services.count("submit_score"), signed_in ? 1 : 0);
      EXPECT_EQ(services.count("show_leaderboards"), signed_in ? 1 : 0);
      if (signed_in) {
        EXPECT_EQ(services.of("submit_score")[0].value, 420);
      }
      // The restart read back what NO saved: shells stay spent, fuel is never saved.
      EXPECT_EQ(campaign().ammo, c.videotype == 2 ? 0 : 120);
      EXPECT_EQ(campaign().fuel, 100);
      EXPECT_EQ(campaign().score, 0);
      EXPECT_TRUE(std::filesystem::exists(dir / game::kSaveFile));
      std::filesystem::remove(dir / game::kSaveFile);
    }
  }
}

}  // namespace
