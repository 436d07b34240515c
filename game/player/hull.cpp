// The player's hull: a throttle without friction (W and S step the speed by 0.1 every second
// frame within the top speed, Q stops), 1 degree of turn per frame, fuel burnt at ticks while
// moving, track marks, the supply-truck call and the crewman's way out.
#include "game/player/hull.hpp"

#include <algorithm>
#include <cmath>

#include "engine/reals.hpp"
#include "game/player/hull_damage.hpp"
#include "game/player/hull_look.hpp"
#include "game/player/scene_margin.hpp"
#include "game/player/see_through.hpp"
#include "game/state/asset_names.hpp"
#include "game/state/catalogue.hpp"
#include "game/state/controls.hpp"
#include "game/state/game_state.hpp"
#include "game/state/kinds.hpp"
#include "game/state/usable_stats.hpp"
#include "game/world/debris.hpp"

namespace game {
namespace {

using eng::Entity;
using eng::World;
using namespace eng::literals;

constexpr double kThrottleStep = 0.1;
constexpr int kDrivePollFrames = 2, kFuelTickFrames = 120;

void stop_engines(World& w) {
  w.audio().stop(sndWheeledVehicle);
  w.audio().stop(sndTrackedVehicle);
}

void start_engine(World& w) {
  const char* sound = hull_look(campaign(w).body).wheeled ? sndWheeledVehicle : sndTrackedVehicle;
  if (!w.audio().playing(sound)) w.audio().play(sound, true);
}

bool crew_aboard(const Entity& hull) { return hull.num("active"_f) == 1; }

// One throttle step, kept on whole tenths and never past the top speed.
double throttle(double speed, double direction, double top) {
  const double stepped = std::round((speed + direction * kThrottleStep) * 10) / 10;
  return std::clamp(stepped, -top, top);
}

void hull_create(World& w, Entity& self) {
  Campaign& c = campaign(w);
  self.set_frame_speed(0);
  self.num("maketrack"_f) = 0;
  self.num("active"_f) = 1;
  const HullLook look = hull_look(c.body);
  self.set_sprite(w.sprite(look.sprite));
  self.frame = look.frame;
  self.tint = hull_tint(c.body);
  self.ref("turret"_f) = w.create(oTurret1, self.x(), self.y(), -2.0).handle();
  if (Entity* s = w.at_point(oStatics, self.pos())) w.remove(*s);
  self.arm(kDrivePollTimer, kDrivePollFrames);
  if (Entity* t = w.at_point(oTree, self.pos())) w.remove(*t);
  self.arm(kFuelTickTimer, kFuelTickFrames);
}

void drive_poll(World& w, Entity& self) {
  Campaign& c = campaign(w);
  if (c.fuel > 0 && crew_aboard(self)) {
    const double top = top_speed(c);
    // Both keys held cancel out, even at the top speed where only one of them could step.
    const int forward = act(Action::Forward), back = act(Action::Back);
    const bool both = w.input().held(forward) && w.input().held(back);
    for (auto [key, sign] : {std::pair{forward, 1.0}, std::pair{back, -1.0}}) {
      if (!w.input().held(key)) continue;
      if (both) {
        start_engine(w);
        continue;
      }
      const bool room = sign > 0 ? self.speed() < top && !eng::real_eq(self.speed(), top)
                                 : self.speed() > -top && !eng::real_eq(self.speed(), -top);
      if (c.stat[Stat::Armor] > 0 && room) self.set_speed(throttle(self.speed(), sign, top));
      start_engine(w);
    }
  }
  self.arm(kDrivePollTimer, kDrivePollFrames);
}

void turn(World& w, Entity& self, double degrees) {
  if (campaign(w).stat[Stat::Armor] > 0 && crew_aboard(self))
    self.set_angle(self.angle() + degrees);
}

void hull_update(World& w, Entity& self) {
  if (self.speed() == 0) stop_engines(w);
  if (self.speed() != 0 && self.num("maketrack"_f) == 0) {
    self.num("maketrack"_f) = 1;
    const HullLook look = hull_look(campaign(w).body);
    Entity& mark = w.create(oTracks, self.x(), self.y(), 1.0);
    mark.set_angle(self.angle());
    if (look.tracks) mark.set_sprite(w.sprite(look.tracks));
    self.arm(kTrackMarkTimer, look.track_spacing);
  }
  self.set_direction(self.angle());
}

void fuel_tick(World& w, Entity& self) {
  Campaign& c = campaign(w);
  if (self.speed() != 0 && c.fuel > 0) {
    c.fuel -= fuel_burn(c);
    if (c.fuel <= 0) {
      c.fuel = 0;
      self.set_speed(0);
      if (!w.exists(oOutOfFuel)) w.create(oOutOfFuel, 0, 0, 0.0);
    }
  }
  self.arm(kFuelTickTimer, kFuelTickFrames);
}

void call_truck(World& w, Entity&) {
  Campaign& c = campaign(w);
  if (c.trucks > 0 && !w.exists(oSpawnSupplyTruck)) {
    c.trucks -= 1;
    c.this_run.trucks_called += 1;
    w.create(oSpawnSupplyTruck, 0, 0, 0.0);
  }
}

// The crewman gets out one sprite width to the right of the hull and one height below it, or
// on the other side where that would put him beyond the scene's edge.
void crew_out(World& w, Entity& self) {
  if (!crew_aboard(self)) return;
  self.num("active"_f) = 0;
  self.set_speed(0);
  const eng::SpriteInfo& s = w.sprites().info(self.sprite());
  double x = self.x() + s.cell_w, y = self.y() + s.cell_h;
  if (!within_margin(w, x, false)) x = self.x() - s.cell_w;
  if (!within_margin(w, y, true)) y = self.y() - s.cell_h;
  w.create(oPlayerSoldier, x, y, -1.0);
}

// A damaged tree, or one of the lighter variants, falls under any hull; the plain variant 0
// only under the hulls that fell every tree. A tree the hull cannot fell holds it back (trees
// are solid).
void hull_meets_tree(World& w, Entity&, Entity& tree) {
  if (tree.frame != 0 || hull_can(campaign(w).body, kFellsEveryTree))
    w.change_kind(tree, oTreeDown);
}

// Anti-tank hedgehogs hold every hull that cannot flatten them.
void hull_meets_hedgehog(World& w, Entity&, Entity& hedgehog) {
  if (!hull_can(campaign(w).body, kFlattensHedgehogs)) return;
  w.effects().burst(eng::EffectKind::Smoke, eng::EffectSize::Large, hedgehog.pos(), eng::kGrey);
  w.change_kind(hedgehog, oHedgehogDown);
}

void hull_draw(World& w, Entity& self) {
  eng::SpriteDraw shadow{self.sprite(), self.frame,    {self.x() + 4, self.y() - 4},
                         self.xscale(), self.yscale(), self.angle(),
                         eng::kBlack,   0.25};
  w.canvas().sprite(shadow);
  w.draw_self(self);
}

void tracks_update(World& w, Entity& self) {
  if (self.alpha > 0) self.alpha -= 0.0025;
  if (eng::real_le(self.alpha, 0)) w.remove(self);
}

}  // namespace

void register_hull(World& w) {
  w.define(add_damage_rules(
      eng::Kind(oTank1)
          .sprite(sTank1)
          .depth(-1)
          .shown_field("active", 1.0)
          .shown_field("maketrack", 0.0)
          .field("turret", eng::Handle{})
          .on_create(hull_create)
          .on_timer(kTrackMarkTimer, [](World&, Entity& e) { e.num("maketrack"_f) = 0; })
          .on_timer(kWreckSmokeTimer,
                    [](World& ww, Entity& e) { smoulder(ww, e, kWreckSmokeTimer); })
          .on_timer(kDrivePollTimer, drive_poll)
          .on_timer(kFuelTickTimer, fuel_tick)
          .on_key_held(act(Action::TurnLeft), [](World& w, Entity& e) { turn(w, e, 1); })
          .on_key_held(act(Action::TurnRight), [](World& w, Entity& e) { turn(w, e, -1); })
          .on_key_pressed(act(Action::Stop),
                          [](World& w, Entity& e) {
                            if (!crew_aboard(e)) return;
                            e.set_speed(0);
                            stop_engines(w);
                          })
          .on_key_pressed(act(Action::Truck), call_truck)
          .on_key_pressed(act(Action::LeaveTank), crew_out)
          .on_update(hull_update)
          // After the frame's motion, so that no frame ends nearer the edge than the margin.
          .on_end_update(hold_inside_scene)
          .on_contact(oTree, hull_meets_tree)
          .on_contact(oHedgehog, hull_meets_hedgehog)
          .on_draw(hull_draw)
          .on_end_draw([](World& ww, Entity& e) { draw_hull_through_canopy(ww, e); })));
  w.define(eng::Kind(oTracks).sprite(sTracks).depth(1).on_update(tracks_update));
}

}  // namespace game
