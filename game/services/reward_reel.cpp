/*
 * Plays a timed animation over the game and reports whether it ran to its end. Creation sets a
 * frame countdown and picks a text, each update takes one frame off, and drawing derives the
 * truck, the crates, the bar and the seconds from that one countdown. Reaching zero and closing
 * early both go through the same ending routine, which tells the local services the outcome and
 * removes the entity. The picture therefore needs no animation state of its own.
 */
#include "game/services/reward_reel.hpp"

#include <array>
#include <cmath>
#include <string>

#include "game/services/local_services.hpp"
#include "game/services/overlay_screen.hpp"
#include "game/state/asset_names.hpp"
#include "game/state/catalogue.hpp"
#include "game/state/kinds.hpp"

namespace game {
namespace {

using eng::Entity;
using eng::Font;
using eng::World;
using namespace eng::literals;

// GUI units.
constexpr eng::Rect kPanel{240, 110, 1040, 610};
constexpr eng::Vec2 kCross{1004, 146};
constexpr double kCrossRadius = 16;
constexpr eng::Rect kField{280, 280, 1000, 450};
constexpr eng::Rect kRoad{280, 345, 1000, 395};
// The truck covers 560 units over the whole reel and ends 84 short of the tank's centre.
constexpr double kTruckStartX = 300, kTruckEndX = 860, kRoadY = 370, kTankX = 944;
constexpr std::array<double, 3> kCrateX{440, 600, 760};
// Ground cover on the verges: sprite frame, position.
struct Cover {
  double frame, x, y;
};
constexpr std::array<Cover, 8> kShrubs{{{0, 320, 300},
                                        {2, 410, 318},
                                        {1, 560, 300},
                                        {3, 700, 322},
                                        {4, 850, 304},
                                        {1, 360, 428},
                                        {0, 680, 430},
                                        {2, 900, 424}}};
constexpr eng::Rect kBar{320, 532, 960, 544};
constexpr eng::Color kOlive{78, 98, 52}, kDirt{128, 102, 70};

// One briefing per reel, in turn: the game's own advice.
constexpr std::array<const char*, 5> kTips{{
    "Call a supply truck with T: it drives up the road,\nstops by your tank and drops three "
    "crates.",
    "Fuel burns only while the tank moves:\nstop with Q when there is nothing to chase.",
    "Leave the tank with E: the crewman walks, shoots\nand throws grenades with G, and collects "
    "crates.",
    "Every level won pays war funds and a spin:\ntry the prize wheel in the market.",
    "Weapon placements, soldiers and tanks all count:\ndestroy every enemy to secure the area.",
}};

// The only way out of the reel: `watched` is true just when the countdown has run out, and it
// decides what the services are told. Without local services the entity is simply removed.
void end_reel(World& w, Entity& self, bool watched) {
  if (LocalServices* local = local_services(w)) local->reel_ended(watched);
  w.remove(self);
}

// The count of reels shown must already include this one: the first gives tip 0, the fifth tip 4
// and the sixth tip 0 again. A count of 0 would give -1, which is no valid index for the drawing.
// Without local services the first tip is used.
void reel_create(World& w, Entity& self) {
  self.num("frames_left"_f) = kReelFrames;
  const LocalServices* local = local_services(w);
  const int shown = local ? local->reels_shown() : 1;
  self.num("tip"_f) = (shown - 1) % static_cast<int>(kTips.size());
}

void reel_update(World& w, Entity& self) {
  // A reference into the entity's field, so the subtraction is stored. From 180, the 180th update
  // reaches 0 and ends the reel as watched.
  double& left = self.num("frames_left"_f);
  left -= 1;
  if (left <= 0) end_reel(w, self, true);
}

void reel_close(World& w, Entity& self) {
  w.audio().play(sndButtonPress, false);
  end_reel(w, self, false);
}

void reel_tap(World& w, Entity& self) {
  // Taps anywhere else are ignored, so a stray touch does not cost the player the reward.
  if (on_close_cross(w.tap_point_gui(), kCross, kCrossRadius)) reel_close(w, self);
}

// Draws from the ground up: field, road, shrubs, tank, crates and last the truck, so that it
// passes over whatever it meets. `progress` runs from 0 to 1 and alone sets the positions of the
// truck and the crates.
void draw_briefing(World& w, eng::Canvas& g, double progress) {
  g.rect(kField, kOlive, 1, false);
  g.rect(kRoad, kDirt, 1, false);
  const eng::SpriteId shrubs = w.sprite(sShrubs);
  for (const Cover& c : kShrubs) g.sprite({shrubs, c.frame, {c.x, c.y}});
  // The tank waiting for its supplies, at the end of the road.
  const eng::SpriteId tank = w.sprite(sTank1);
  // A black copy at partial opacity, shifted by 3 units, serves as the shadow and has to come
  // before the hull.
  g.sprite({tank, 0, {kTankX + 3, kRoadY - 3}, 1, 1, 180, eng::kBlack, 0.4});
  g.sprite({tank, 0, {kTankX, kRoadY}, 1, 1, 180, hull_tint(1)});
  g.sprite({w.sprite(sTurret1), 0, {kTankX, kRoadY}, 1, 1, 180, turret_tint(1)});
  const double truck_x = kTruckStartX + (kTruckEndX - kTruckStartX) * progress;
  // Each crate lands where the truck has passed, and fades in as it settles.
  const eng::SpriteId crates = w.sprite(sPickUps);
  for (std::size_t i = 0; i < kCrateX.size(); ++i) {
    // A crate appears once the truck's centre is more than 48 units past it, and settles over the
    // next 60. The first, at 440, starts when the truck passes 488; with the truck at 518,
    // `behind` is 30 and `settle` 0.5, so it is drawn half faded in at y 409, 5 units above its
    // resting place at 414.
    const double behind = truck_x - 48 - kCrateX[i];
    if (behind <= 0) continue;
    const double settle = std::min(1.0, behind / 60);
    g.sprite({crates,
              static_cast<double>(i),
              {kCrateX[i], kRoadY + 44 - 10 * (1 - settle)},
              1,
              1,
              0,
              eng::kWhite,
              settle});
  }
  const eng::SpriteId truck = w.sprite(sSupplyTruck);
  g.sprite({truck, 0, {truck_x + 4, kRoadY - 4}, 1, 1, 0, eng::kBlack, 0.4});
  g.sprite({truck, 0, {truck_x, kRoadY}});
}

void reel_draw(World& w, Entity& self) {
  eng::Canvas& g = w.canvas();
  const double left = self.num("frames_left"_f);
  // With 180 frames left this is 0, with 90 it is 0.5. The clamp keeps the truck on its road and
  // the bar inside its frame.
  const double progress = std::clamp(1 - left / kReelFrames, 0.0, 1.0);
  dim_screen(g, 0.75);
  g.round_rect(kPanel, 32, eng::kBlack, 0.9, false);
  g.text({640, 150}, "SUPPLY BRIEFING", eng::centred(Font::F0, eng::kYellow));
  draw_close_cross(g, kCross, kCrossRadius);
  g.text({640, 226}, kTips[static_cast<std::size_t>(self.num("tip"_f)) % kTips.size()],
         eng::centred(Font::F3, eng::kWhite));
  draw_briefing(w, g, progress);
  // Rounded up, at 30 frames to the second: 180 frames show 6, 31 show 2 and the last 30 show 1,
  // so 0 does not appear while frames remain.
  const int seconds = static_cast<int>(std::ceil(left / 30));
  g.text({640, 500}, "Reward in " + std::to_string(seconds) + " s",
         eng::centred(Font::F4, eng::kWhite));
  g.rect(kBar, eng::kGrey, 0.6, false);
  // The filled part grows from the left edge over a width of 640: at progress 0.25 it reaches x
  // 480.
  g.rect({kBar.left, kBar.top, kBar.left + kBar.width() * progress, kBar.bottom}, eng::kYellow, 1,
         false);
  g.text({640, 576}, "Watch to the end for your reward; closing now pays nothing.",
         eng::centred(Font::F2, eng::kSilver));
}

}  // namespace

// Both fields default to 0 here and get their real values from reel_create, which runs as the
// entity is created. Without it the first update would take the countdown below zero and count the
// reel as watched at once.
void register_reward_reel(World& w) {
  w.define(overlay_screen_kind(oRewardReel, reel_close, reel_create)
               .shown_field("frames_left", 0.0)
               .field("tip", 0.0)
               .on_update(reel_update)
               .on_tap_anywhere(reel_tap)
               // Its one button forfeits the reward: no press of A or Enter meant for
               // something else may reach it (Esc and Backspace still close it).
               .unfocusable()
               .on_gui_draw(reel_draw));
}

// The position has no effect on the picture, as the drawing uses fixed GUI coordinates.
void open_reward_reel(World& w) { w.create(oRewardReel, eng::kGuiWidth / 2, eng::kGuiHeight / 2); }

}  // namespace game
