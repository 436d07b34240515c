// The effects: bursts that show where they were made and die out, on their own generator.
#include "engine/particles.hpp"

#include <gtest/gtest.h>

#include "engine/recording.hpp"
#include "engine/world.hpp"

namespace {

using eng::EffectKind;
using eng::EffectSize;

// Runs the particle effects against a recording canvas and measures the circles they leave there.
// Time is counted in calls: update_and_draw with true moves the effects on by one frame, with
// false it draws them unmoved. Most tests make a burst, advance it through draw_once and look at
// the count, size and distance of the circles. Scorches are drawn apart, through draw_marks. One
// test puts the effects in a world to see that they take nothing from its random generator.
struct Drawn {
  int circles = 0;
  double max_radius = 0, max_distance = 0;
};

// Each call ages the effects by one frame, so calling it twice does not measure the same moment.
// The canvas is new each time and holds that frame alone.
Drawn draw_once(eng::ParticleEffects& fx, eng::Vec2 at) {
  eng::RecordingDraw canvas;
  canvas.begin_frame({});
  fx.update_and_draw(canvas, true);
  Drawn d;
  for (const auto& op : canvas.ops) {
    EXPECT_EQ(op.type, eng::DrawOp::Type::Circle);
    ++d.circles;
    // A circle is recorded as its bounding box: 490..510 across gives a centre at 500 and a radius
    // of 10.
    const eng::Vec2 c{(op.rect.left + op.rect.right) / 2, (op.rect.top + op.rect.bottom) / 2};
    d.max_radius = std::max(d.max_radius, op.rect.width() / 2);
    d.max_distance = std::max(d.max_distance, eng::point_distance(c, at));
  }
  return d;
}

class ParticlesTest : public ::testing::TestWithParam<EffectKind> {};

TEST_P(ParticlesTest, ABurstShowsWhereItWasMadeAndDiesOut) {
  eng::ParticleEffects fx;
  const eng::Vec2 at{500, 400};
  fx.burst(GetParam(), EffectSize::Medium, at, eng::kOrange);
  const Drawn first = draw_once(fx, at);
  EXPECT_GT(first.circles, 0);
  EXPECT_LT(first.max_distance, 40) << "it starts at its point";
  // The call to draw_once above was already the first frame.
  int frames = 1;
  // The cap ends the loop if a burst never dies; the check on live() then fails instead of the
  // test hanging.
  while (fx.live() > 0 && frames < 1000) {
    draw_once(fx, at);
    ++frames;
  }
  EXPECT_EQ(fx.live(), 0u);
  // At 30 frames a second, three seconds are 90 frames.
  EXPECT_LE(frames, 90) << "a burst is short: three seconds at most";
  EXPECT_EQ(draw_once(fx, at).circles, 0);
}

TEST_P(ParticlesTest, LargerBurstsAreBigger) {
  // Measures the first frame of a fresh burst, before particles have had time to die and blur the
  // comparison.
  auto reach = [](EffectSize size) {
    eng::ParticleEffects fx;
    fx.burst(GetParam(), size, {0, 0}, eng::kGrey);
    const Drawn d = draw_once(fx, {0, 0});
    return std::pair{d.circles, d.max_radius};
  };
  const auto small = reach(EffectSize::Small), large = reach(EffectSize::Large);
  EXPECT_GT(large.first, small.first);
  EXPECT_GT(large.second, small.second);
}

// Scorch and Fire have their own test below. A scorch would fail here, as update_and_draw shows no
// circle for it.
INSTANTIATE_TEST_SUITE_P(Kinds, ParticlesTest,
                         ::testing::Values(EffectKind::Explosion, EffectKind::Smoke,
                                           EffectKind::RisingSmoke));

TEST(Particles, TheyAreDrawnInTheBurstsColour) {
  eng::ParticleEffects fx;
  fx.burst(EffectKind::Smoke, EffectSize::Small, {0, 0}, eng::Color{100, 120, 140});
  eng::RecordingDraw canvas;
  fx.update_and_draw(canvas, true);
  ASSERT_FALSE(canvas.ops.empty());
  for (const auto& op : canvas.ops) {
    // A little lighter or darker, never another hue.
    EXPECT_NEAR(op.color.r * 120.0 / 100, op.color.g, 2);
    EXPECT_NEAR(op.color.r * 140.0 / 100, op.color.b, 2);
    EXPECT_GT(op.alpha, 0);
    EXPECT_LE(op.alpha, 1);
  }
}

TEST(Particles, RisingSmokeRises) {
  eng::ParticleEffects fx;
  fx.burst(EffectKind::RisingSmoke, EffectSize::Large, {0, 0}, eng::kDarkGrey);
  eng::RecordingDraw canvas;
  for (int i = 0; i < 20; ++i) fx.update_and_draw(canvas, true);
  // Drops the circles recorded over the first twenty frames, which include those still near the
  // starting point.
  canvas.begin_frame({});
  fx.update_and_draw(canvas, true);
  ASSERT_FALSE(canvas.ops.empty());
  // y grows downwards, so risen smoke has a negative centre. Every circle must be more than ten
  // pixels up.
  for (const auto& op : canvas.ops) EXPECT_LT((op.rect.top + op.rect.bottom) / 2, -10);
}

TEST(Particles, AScorchLiesOnTheGroundForAWhileAndAFireFlickersOnTheSpot) {
  eng::ParticleEffects fx;
  const eng::Vec2 at{300, 200};
  fx.burst(EffectKind::Scorch, EffectSize::Medium, at, eng::kDarkGrey);
  fx.burst(EffectKind::Fire, EffectSize::Medium, at, eng::kOrange);
  // Counts what is drawn on the ground, on a canvas of its own so that flames cannot be mistaken
  // for marks.
  auto marks = [&] {
    eng::RecordingDraw ground;
    fx.draw_marks(ground);
    return ground.ops.size();
  };
  ASSERT_GT(marks(), 0u);
  EXPECT_EQ(draw_once(fx, at).circles, 2)
      << "the first flames; the scorch is not drawn over the scene";
  int burning = 0;
  // With the draw_once above, this loop brings the age to 560 frames, short of the 600 that make
  // twenty seconds.
  for (int frame = 1; frame < 560; ++frame) {
    const Drawn d = draw_once(fx, at);
    // Once the fire is out, a frame has no circles and is not counted as burning.
    if (d.circles > 0) {
      ++burning;
      EXPECT_LT(d.max_distance, 60) << "the flames stay on the spot";
    }
  }
  EXPECT_GT(burning, 60) << "the fire burns for a couple of seconds";
  EXPECT_LT(burning, 110);
  EXPECT_GT(marks(), 0u) << "the scorch is still there";
  // Forty more frames bring the age to exactly 600.
  for (int frame = 560; frame < 600; ++frame) draw_once(fx, at);
  EXPECT_EQ(marks(), 0u) << "and fades after twenty seconds";
  fx.burst(EffectKind::Scorch, EffectSize::Small, at, eng::kDarkGrey);
  // Clearing must take the marks on the ground as well as the moving particles.
  fx.clear();
  EXPECT_EQ(marks(), 0u);
}

TEST(Particles, ClearRemovesEveryBurstAndTheNumberIsBounded) {
  eng::ParticleEffects fx;
  for (int i = 0; i < 1000; ++i)
    fx.burst(EffectKind::Explosion, EffectSize::Large, {0, 0}, eng::kOrange);
  // Nothing is advanced in between, so no particle has died: the cap alone keeps the number down.
  EXPECT_EQ(fx.live(), eng::ParticleEffects::kMaxParticles);
  fx.clear();
  EXPECT_EQ(fx.live(), 0u);
}

TEST(Particles, BurstsInAWorldLeaveTheGamesGeneratorAlone) {
  eng::SpriteCatalog sprites;
  eng::RecordingDraw draw;
  eng::RecordingAudio audio;
  eng::ParticleEffects fx;
  // The world is given pointers to these objects, so they are declared before it and outlive it.
  eng::World world(eng::Platform{&draw, &draw, &audio, &fx, &sprites});
  world.define(eng::Kind("oBlast").on_update([](eng::World& w, eng::Entity& e) {
    w.effects().burst(EffectKind::Explosion, EffectSize::Large, e.pos(), eng::kOrange);
  }));
  world.add_scene({"rField", 1280, 720, {}, {}, {{"oBlast", 640, 360}}});
  // Seeded before the start, so that a number drawn at any point from there on would show at the
  // end.
  world.rng().reseed(77);
  world.start();
  for (int i = 0; i < 60; ++i) world.step();
  EXPECT_GT(fx.live(), 0u);
  EXPECT_GT(draw.ops.size(), 0u) << "the bursts are drawn in the world's frame";
  eng::Rng untouched(77);
  // The world's next number must be the very first one of seed 77: sixty bursts drew none from it.
  EXPECT_EQ(world.rng().next(), untouched.next());
}

}  // namespace

TEST(Particles, HeldStillTheyAreDrawnAsTheyStand) {
  eng::ParticleEffects fx;
  fx.burst(EffectKind::Explosion, EffectSize::Medium, {0, 0}, eng::kOrange);
  eng::RecordingDraw canvas;
  fx.update_and_draw(canvas, true);
  // A copy, because the canvas is cleared and filled again below.
  const auto moving = canvas.ops;
  for (int i = 0; i < 100; ++i) {
    canvas.begin_frame({});
    fx.update_and_draw(canvas, false);
  }
  ASSERT_EQ(canvas.ops.size(), moving.size());
  for (std::size_t i = 0; i < moving.size(); ++i) {
    // Compared exactly: a hundred held frames may neither move a particle nor fade it.
    EXPECT_EQ(canvas.ops[i].rect.left, moving[i].rect.left);
    EXPECT_EQ(canvas.ops[i].alpha, moving[i].alpha);
  }
  canvas.begin_frame({});
  // One running frame moves the first circle again, so holding only suspends the burst.
  fx.update_and_draw(canvas, true);
  EXPECT_NE(canvas.ops[0].rect.left, moving[0].rect.left);
}
