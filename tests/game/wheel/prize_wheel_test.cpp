// The prize wheel: opening it over a frozen market, spinning with tokens, where the wheel comes
// to rest and what it pays, nudging, buying spins and leaving with a save.
#include <filesystem>
#include <set>

#include "../game_fixture.hpp"
#include "engine/keys.hpp"
#include "engine/reals.hpp"
#include "game/state/save_file.hpp"

using eng::Entity;
using namespace eng::literals;

namespace {

// The defaulted equality compares all eight doubles exactly, so a test that expects one stock to
// change also proves that the other seven stayed put.
struct Stocks {
  double funds, spins, fuel, rounds, shells, armor, stars, trucks;
  friend bool operator==(const Stocks&, const Stocks&) = default;
};
// The braces fill Stocks by position: mgrnds lands in rounds and ammo in shells. A field added or
// moved in Stocks has to be added or moved here too, or the values shift silently, all of them
// being doubles.
Stocks stocks_of(const game::Campaign& c) {
  return {c.funds, c.spins, c.fuel, c.mgrnds, c.ammo, c.stat[game::Stat::Armor], c.stars, c.trucks};
}
// GoogleTest finds this by argument-dependent lookup and uses it when a comparison of two Stocks
// fails. Without it the failure would show raw bytes.
void PrintTo(const Stocks& s, std::ostream* os) {
  *os << "funds " << s.funds << " spins " << s.spins << " fuel " << s.fuel << " rounds " << s.rounds
      << " shells " << s.shells << " armor " << s.armor << " stars " << s.stars << " trucks "
      << s.trucks;
}

class Wheel : public test::GameFixture {
 protected:
  // Leaves the wheel open and at rest. The result of first() is dereferenced unchecked, so the
  // icon must already stand in the scene when it is tapped.
  void open_wheel() {
    world.start();
    world.enter_scene_now("rBuy");
    frames(1);
    tap_on(*first(game::oWheelIcon));
  }
  // Looked up afresh on each call and dereferenced unchecked, so it may be used only while the
  // wheel is open.
  Entity& wheel() { return *first(game::oWheel); }
  bool turning() { return wheel().num("spin"_f) != 0; }
  // Sets the wheel turning at `rate` from `angle`, as a spin would have left it.
  void set_turning(double angle, double rate) {
    wheel().set_angle(angle);
    wheel().num("spinrate"_f) = rate;
    wheel().num("spin"_f) = 1;
  }
  // Frames until the wheel rests (at most `limit`).
  int run_to_rest(int limit = 2000) {
    // Counts the frames it ran. If the limit is reached first, the wheel is still turning and the
    // count equals the limit, so callers should check the count or turning() afterwards.
    int n = 0;
    while (turning() && n < limit) {
      frames(1);
      ++n;
    }
    return n;
  }
  // The index in the last frame's drawing of the first sprite op of `sprite`, or -1.
  int drawn_at(const char* sprite) const {
    // The operations are recorded in drawing order, so a smaller index means painted earlier and
    // thus lying beneath. Only the first match counts when a sprite is drawn more than once.
    for (std::size_t i = 0; i < draw.ops.size(); ++i)
      if (draw.ops[i].type == eng::DrawOp::Type::Sprite &&
          draw.ops[i].sprite.sprite == world.sprite(sprite))
        return static_cast<int>(i);
    return -1;
  }
};

TEST_F(Wheel, OpeningFreezesTheMarketAndPlacesTheOverlay) {
  open_wheel();
  EXPECT_EQ(plays("sndButtonPress"), 2);  // the store button's at the start, then the icon's
  ASSERT_EQ(count(game::oWheel), 1);
  EXPECT_EQ(wheel().pos(), (eng::Vec2{640, 360}));
  EXPECT_EQ(wheel().angle(), 0);
  EXPECT_FALSE(turning());
  const struct {
    game::GameKind kind;
    eng::Vec2 at;
    double depth;
  } parts[] = {{game::oWheelSpin, {640, 616}, -1},
               {game::oWheelBuySpins, {384, 616}, -1},
               {game::oWheelBack, {64, 592}, -1},
               {game::oWheelPointer, {640, 152}, -2}};
  for (const auto& p : parts) {
    ASSERT_EQ(count(p.kind), 1) << p.kind;
    EXPECT_EQ(first(p.kind)->pos(), p.at) << p.kind;
    EXPECT_EQ(first(p.kind)->depth, p.depth) << p.kind;
  }
  EXPECT_EQ(first(game::oWheelPointer)->frame_speed(), 0);
  // The market's own kinds count as zero while the overlay is up. Leaving the wheel brings oBuyGui
  // and the icon back, as the tests of the way out check.
  for (game::GameKind frozen : {game::oBuyGui, game::oWheelIcon, game::oStoreButton,
                                game::oBeginButton, game::oBuildTankMessage})
    EXPECT_EQ(count(frozen), 0) << frozen;

  frames(1);
  EXPECT_TRUE(texts().count("PRIZE WHEEL"));
  EXPECT_TRUE(texts().count("SPIN!"));
  EXPECT_TRUE(texts().count(" x 2"));
  EXPECT_FALSE(texts().count("STANDARD TANKS"));
  const int base = drawn_at("sWheelBase"), picture = drawn_at("sWheel"),
            pointer = drawn_at("sWheelPointer");
  // Checking the base alone is enough. With base at 0 or more, the two comparisons that follow
  // also fail if either of the other sprites was not drawn and came back as -1.
  ASSERT_GE(base, 0);
  EXPECT_LT(base, picture);
  EXPECT_LT(picture, pointer);  // the pointer lies over the wheel
}

TEST_F(Wheel, ASpinAtSpeedTwoFromRestPaysBackItsToken) {
  open_wheel();
  campaign().spins = 1;
  tap_on(*first(game::oWheelSpin));
  EXPECT_EQ(campaign().spins, 0);
  EXPECT_TRUE(turning());
  EXPECT_EQ(plays("snd_dong"), 1);
  EXPECT_TRUE(audio.playing("snd_wheelspin"));
  // The spin drew its speed from 2 up to 6; turn it again from rest at the lowest speed.
  set_turning(0, 2);
  // Taken after the token was spent, so the one that is won shows up as a gain of 1 over this.
  const Stocks before = stocks_of(campaign());
  // The rate falls by 0.005 a frame, so a rate of 2 lasts 2 / 0.005 = 400 frames. The steps 2 +
  // 1.995 + ... + 0.005 add up to 401 degrees, which ends in segment 1, between -22.5 and -45,
  // whose prize is a spin.
  EXPECT_EQ(run_to_rest(), 400);
  EXPECT_LT(wheel().angle(), -22.5);
  EXPECT_GT(wheel().angle(), -45);  // one full turn (wrapped to 0) and about 41 degrees more
  Stocks after = before;
  after.spins += 1;
  EXPECT_EQ(stocks_of(campaign()), after);
  EXPECT_EQ(wheel().num("spinrate"_f), 0);
  EXPECT_EQ(plays("sndWinSpin"), 1);
  EXPECT_FALSE(audio.playing("snd_wheelspin"));
  Entity& pointer = *first(game::oWheelPointer);
  EXPECT_GT(pointer.frame_speed(), 0);
  frames(10);
  EXPECT_GT(pointer.frame, 0);  // flashing at the prize
  // This spin is possible only because the last one won its token back. Starting it must stop the
  // pointer's flashing and put it back on its first frame.
  tap_on(*first(game::oWheelSpin));
  EXPECT_EQ(pointer.frame_speed(), 0);
  EXPECT_EQ(pointer.frame, 0);
}

TEST_F(Wheel, TheSegmentUnderThePointerPaysItsPrize) {
  open_wheel();
  struct Case {
    // Names the Campaign field the prize goes to. It is null for armor, because a pointer to
    // member cannot point at one element of the stat array.
    double game::Campaign::*stock;
    int armor;  // 1 for armor, which lives in the stat slots
    double amount;
  };
  using C = game::Campaign;
  const Case prizes[16] = {
      {&C::funds, 0, 25},  {&C::spins, 0, 1}, {&C::fuel, 0, 25},  {&C::mgrnds, 0, 50},
      {&C::ammo, 0, 20},   {nullptr, 1, 10},  {&C::funds, 0, 50}, {&C::ammo, 0, 40},
      {&C::funds, 0, 100}, {&C::stars, 0, 1}, {&C::fuel, 0, 50},  {&C::mgrnds, 0, 100},
      {&C::ammo, 0, 60},   {nullptr, 1, 20},  {&C::trucks, 0, 1}, {&C::mgrnds, 0, 150}};
  // Sixteen segments of 22.5 degrees make one turn, and segment k runs from -22.5 * k down to
  // -22.5 * (k + 1), since the wheel turns towards negative angles.
  for (int k = 0; k < 16; ++k) {
    for (double within : {0.02, 0.5, 0.98}) {  // near both edges of the segment and in its middle
      // Starts 0.004 short of the target with a rate of 0.004. One frame covers the gap, and the
      // loss of 0.005 then uses up the rate, so the wheel rests on the target. For k = 8 and 0.5
      // that is -191.25, which pays 100 war funds.
      set_turning(-22.5 * (k + within) + 0.004, 0.004);
      // Copied anew for each rest, because the prizes pile up over the 48 rests in the same
      // campaign.
      game::Campaign expected = campaign();
      if (prizes[k].armor) {
        expected.stat[game::Stat::Armor] += prizes[k].amount;
      } else {
        expected.*prizes[k].stock += prizes[k].amount;
      }
      // War funds and stars won count as earned this run.
      if (prizes[k].stock == &C::funds) expected.this_run.funds_earned += prizes[k].amount;
      if (prizes[k].stock == &C::stars) expected.this_run.stars_earned += prizes[k].amount;
      frames(1);
      ASSERT_FALSE(turning());
      EXPECT_EQ(stocks_of(campaign()), stocks_of(expected)) << "segment " << k << " at " << within;
      EXPECT_EQ(campaign().this_run.funds_earned, expected.this_run.funds_earned) << k;
      EXPECT_EQ(campaign().this_run.stars_earned, expected.this_run.stars_earned) << k;
    }
  }
  EXPECT_EQ(plays("sndWinSpin"), 48);
}

TEST_F(Wheel, RestingOnABoundaryOrOutsideOneTurnPaysNothing) {
  open_wheel();
  int wins = 0;
  // Two edges between segments, both ends of the turn, and one angle beyond each end. The last
  // starts at about -360, which is not yet below a full turn, so it steps to -360.004 without
  // wrapping.
  for (double rest : {-22.5, -180.0, 0.0, 5.0, -360.0, -360.004}) {
    set_turning(rest + 0.004, 0.004);
    const Stocks before = stocks_of(campaign());
    frames(1);
    ASSERT_FALSE(turning());
    EXPECT_NEAR(wheel().angle(), rest, 1e-9);
    EXPECT_EQ(stocks_of(campaign()), before) << "rest at " << rest;
    // The sound and the flashing pointer go with coming to rest, not with a payout, so they are
    // expected here too although no stock changes.
    EXPECT_EQ(plays("sndWinSpin"), ++wins);
    EXPECT_GT(first(game::oWheelPointer)->frame_speed(), 0);
  }
}

// The wrap is tested before the step and sets the angle to 0 rather than adding 360, so the
// overshoot is dropped. From -360.5 the first frame gives 0 - 1 = -1. From exactly -360 it gives
// -361, and only the next frame wraps, to 0 - 0.995.
TEST_F(Wheel, TheAngleWrapsToZeroOnlyOnceBelowAFullTurn) {
  open_wheel();
  const struct {
    double from, rate, after_one, after_two;
  } cases[] = {
      {-360.5, 1, -1, -1 - 0.995},
      {-360, 1, -361, -0.995},
      {-359.5, 1, -360.5, -0.995},
      {-200, 1, -201, -201.995},
  };
  for (const auto& c : cases) {
    set_turning(c.from, c.rate);
    frames(1);
    EXPECT_NEAR(wheel().angle(), c.after_one, 1e-9) << "from " << c.from;
    frames(1);
    EXPECT_NEAR(wheel().angle(), c.after_two, 1e-9) << "from " << c.from;
  }
}

TEST_F(Wheel, LeftAndRightNudgeTheWheelWhetherItTurnsOrNot) {
  open_wheel();
  // A held key moves the wheel 0.1 degrees a frame: ten frames to the left give +1.0, then four to
  // the right take it to 0.6. The extra frame after each release shows that the nudge ends with
  // the key.
  world.input().key_down(eng::key::Left);
  frames(10);
  world.input().key_up(eng::key::Left);
  frames(1);
  EXPECT_NEAR(wheel().angle(), 1.0, 1e-9);
  world.input().key_down(eng::key::Right);
  frames(4);
  world.input().key_up(eng::key::Right);
  frames(1);
  EXPECT_NEAR(wheel().angle(), 0.6, 1e-9);
  set_turning(-100, 1);
  world.input().key_down(eng::key::Right);
  frames(2);
  EXPECT_NEAR(wheel().angle(), -100 - 1 - 0.995 - 0.2, 1e-9);
}

TEST_F(Wheel, SpinningNeedsATokenAndAStillWheel) {
  open_wheel();
  campaign().spins = 0;
  tap_on(*first(game::oWheelSpin));
  EXPECT_FALSE(turning());
  EXPECT_EQ(audio.calls.back().sound, "sndButtonPress");  // nothing since the icon's click
  EXPECT_EQ(plays("snd_dong"), 0);

  campaign().spins = 3;
  tap_on(*first(game::oWheelSpin));
  // The tap has already run a frame of the spin, so a rate drawn at the lowest speed of 2 reads
  // 1.995 by now.
  const double rate = wheel().num("spinrate"_f);
  EXPECT_GE(rate, 2 - 0.005);
  EXPECT_LT(rate, 6);
  tap_on(*first(game::oWheelSpin));  // a second tap while it turns
  EXPECT_EQ(campaign().spins, 2);
  // Just one more frame's loss since the first reading shows that the second tap drew no new
  // speed.
  EXPECT_NEAR(wheel().num("spinrate"_f), rate - 0.005, 1e-9);
  EXPECT_EQ(plays("snd_dong"), 1);
}

TEST_F(Wheel, BuyingSpinsCostsFiftyAndWorksWhileTheWheelTurns) {
  open_wheel();
  campaign().funds = 120;
  campaign().spins = 0;
  Entity& buy = *first(game::oWheelBuySpins);
  tap_on(buy);
  // Set between the two purchases, so that the first is made at rest and the second during a spin.
  set_turning(-50, 3);
  tap_on(buy);
  EXPECT_EQ(campaign().funds, 20);
  EXPECT_EQ(campaign().spins, 2);
  EXPECT_EQ(campaign().this_run.funds_earned, 0);  // spent, not earned back
  EXPECT_EQ(plays("sndPurchase"), 2);
  EXPECT_TRUE(turning());
  EXPECT_NEAR(wheel().num("spinrate"_f), 3 - 0.005, 1e-9);  // the spin under way goes on as before
  frames(1);
  EXPECT_TRUE(texts().count(" x 2"));
  // With 20 left and a price of 50, all three taps are refused, and together they leave a single
  // message on the screen.
  for (int i = 0; i < 3; ++i) tap_on(buy);
  EXPECT_EQ(campaign().funds, 20);
  EXPECT_EQ(campaign().spins, 2);
  ASSERT_EQ(count(game::oNotEnoughFunds), 1);
  EXPECT_EQ(first(game::oNotEnoughFunds)->pos(), (eng::Vec2{384, 616 - 80}));
  EXPECT_EQ(plays("sndPurchase"), 2);
}

TEST_F(Wheel, LeavingMidSpinSavesAndPaysNothing) {
  world.start();
  world.enter_scene_now("rBuy");
  frames(1);
  tap_on(*first(game::oBuildTankButton));  // the catalogue shows
  tap_on(*first(game::oWheelIcon));
  campaign().spins = 1;
  tap_on(*first(game::oWheelSpin));
  // Even the slowest spin lasts about 400 frames, so the wheel is certain to be still turning when
  // the player leaves.
  frames(30);
  const Stocks before = stocks_of(campaign());
  tap_on(*first(game::oWheelBack));
  EXPECT_FALSE(audio.playing("snd_wheelspin"));
  for (game::GameKind gone : {game::oWheel, game::oWheelSpin, game::oWheelBuySpins,
                              game::oWheelPointer, game::oWheelBack}) {
    int all = 0;
    world.for_each(gone, [&](Entity&) { ++all; });
    EXPECT_EQ(all, 0) << gone;
  }
  // Longer than the longest spin, which starts below 6 and so ends within 6 / 0.005 = 1200 frames.
  // A wheel left running unseen would have come to rest and paid by now.
  frames(1500);
  EXPECT_EQ(stocks_of(campaign()), before);
  EXPECT_EQ(campaign().spins, 0);  // the token stays spent
  EXPECT_EQ(plays("sndWinSpin"), 0);
  game::Campaign saved;
  game::campaign_load(saved, state.storage);
  EXPECT_EQ(saved.spins, 0);
  EXPECT_EQ(count(game::oBuyGui), 1);
  EXPECT_EQ(count(game::oWheelIcon), 1);
  EXPECT_EQ(count(game::oBuildTankMessage), 1);
  // The catalogue was open when the wheel was entered, but it does not come back: the market
  // returns with its build message instead.
  EXPECT_EQ(count(game::oBuyBox) + count(game::o128x64) + count(game::oRightArrow), 0);
}

TEST_F(Wheel, LeavingWithoutSpinningStillSaves) {
  open_wheel();
  campaign().funds = 777;
  tap_on(*first(game::oWheelBack));
  ASSERT_TRUE(std::filesystem::exists(dir / game::kSaveFile));
  game::Campaign saved;
  game::campaign_load(saved, state.storage);
  EXPECT_EQ(saved.funds, 777);
  tap_on(*first(game::oWheelIcon));  // and it opens again
  EXPECT_EQ(count(game::oWheel), 1);
}

TEST_F(Wheel, TheSpeedGaugeShowsItsOwnSpeedOnTheScreenOnly) {
  world.start();
  world.enter_scene_now("rBuy");
  Entity& gauge = world.create(game::oSpeedIndicator, 200, 100);
  gauge.set_speed(2.5);
  frames(1);
  // The layer checks run only for operations that are found, so without these flags a gauge that
  // drew nothing would pass.
  bool sprite = false, text = false;
  for (const eng::DrawOp& op : draw.ops) {
    if (op.type == eng::DrawOp::Type::Sprite &&
        op.sprite.sprite == world.sprite("sSpeedIndicator")) {
      sprite = true;
      EXPECT_EQ(op.layer, eng::Layer::Gui);
    }
    if (op.type == eng::DrawOp::Type::Text && op.text == "2.50") {
      text = true;
      EXPECT_EQ(op.layer, eng::Layer::Gui);
      EXPECT_EQ(op.rect.left, gauge.x());
      EXPECT_EQ(op.rect.top, gauge.y() - 6);
    }
  }
  EXPECT_TRUE(sprite);
  EXPECT_TRUE(text);
}

}  // namespace

namespace {

bool text_drawn(const eng::RecordingDraw& draw, const std::string& text) {
  // Matches the whole string, so a popup with another amount or with extra words does not count.
  return std::any_of(draw.ops.begin(), draw.ops.end(), [&](const eng::DrawOp& op) {
    return op.type == eng::DrawOp::Type::Text && op.text == text;
  });
}

}  // namespace

TEST_F(Wheel, APopupSaysWhatTheSpinPaidAsItIsPaidThenGoes) {
  open_wheel();
  struct Case {
    int segment;
    const char* says;
  };
  for (const Case& c :
       {Case{8, "+100 WAR FUNDS"}, Case{5, "+10 ARMOR"}, Case{14, "+1 SUPPLY TRUCK"}}) {
    set_turning(-22.5 * (c.segment + 0.5) + 0.004, 0.004);
    frames(1);
    ASSERT_FALSE(turning());
    EXPECT_TRUE(text_drawn(draw, c.says)) << c.says;
    // With the frame in which the wheel came to rest this makes 75 frames of showing. The 76th
    // must be without the popup.
    frames(74);
    EXPECT_TRUE(text_drawn(draw, c.says)) << "still up at its last frame";
    frames(1);
    EXPECT_FALSE(text_drawn(draw, c.says)) << "gone";
  }
  // A rest on a boundary pays nothing and says nothing.
  set_turning(-22.5 * 3 + 0.004, 0.004);
  frames(1);
  // Searching backwards from position 0 can match only at the very start, so this picks out any
  // text that begins with a plus sign, as the prize popups do.
  for (const eng::DrawOp& op : draw.ops)
    EXPECT_FALSE(op.type == eng::DrawOp::Type::Text && op.text.rfind('+', 0) == 0) << op.text;
}
