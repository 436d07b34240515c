/*
 * Runs a supply delivery along the road. Creating the spawner puts up a message and sends a truck
 * in from beyond the left edge. The truck drives right until it is inside the scene and near the
 * player's tank, stops, drops three crates, then drives on and is removed past the right edge. Its
 * "loaded" field carries the stage: 1 while it may still stop, 0 while it waits to unload, -1
 * afterwards. Timers lead from each stop to the next step.
 */
#include "game/battle/supply_truck.hpp"

#include "engine/reals.hpp"
#include "game/state/asset_names.hpp"
#include "game/state/kinds.hpp"

namespace game {
namespace {

using eng::Entity;
using eng::World;
using namespace eng::literals;

constexpr double kRoadY = 1056, kOffScene = 112, kTruckSpeed = 2, kMeetingGap = 128;
// The message's lifetime.
constexpr int kMessageTimer = 0;
// The truck unloads when it has stood a while, may press a track mark again, drives on.
enum TruckTimer { kUnloadTimer, kTrackMarkTimer, kDriveOnTimer };

void message_create(World& w, Entity& self) {
  self.set_pos(eng::kGuiWidth / 2, eng::kGuiHeight / 4);
  // The truck is an entity of its own, so it drives while the message shows and stays when the
  // message's timer removes it.
  w.create(oSupplyTruck, -kOffScene, kRoadY, 0.0);
  self.arm(kMessageTimer, 240);
}

void message_draw(World& w, Entity& e) {
  w.canvas().round_rect({e.x() - 240, e.y() - 64, e.x() + 240, e.y() + 64}, 16, eng::kBlack, 0.5,
                        false);
  w.canvas().text({e.x(), e.y() - 6},
                  "SUPPLY TRUCK enroute! Clear area\nnear road meet up and protect it!",
                  eng::centred(eng::Font::F1, eng::kYellow));
}

// Shared by truck_create and the timer that ends the stop, so both set the same course.
void drive_on(World&, Entity& e) {
  e.set_direction(0);
  e.set_speed(kTruckSpeed);
}

void truck_create(World& w, Entity& self) {
  self.num("loaded"_f) = 1;
  self.num("maketrack"_f) = 0;
  self.set_frame_speed(0);
  drive_on(w, self);
}

void truck_update(World& w, Entity& self) {
  const Entity* hull = w.first(oTank1);
  // It stops only once wholly inside the scene, so that its crates land where the tank can
  // reach them.
  const bool inside = self.box().left >= 0;
  // Without a tank, or with one that stays further off than the gap, the truck passes through and
  // keeps its load. Clearing "loaded" here lets it stop once and arms the unload timer a single
  // time.
  if (self.num("loaded"_f) == 1 && inside && hull &&
      eng::real_le(w.gap(self, *hull), kMeetingGap)) {
    self.num("loaded"_f) = 0;
    self.set_speed(0);
    self.arm(kUnloadTimer, 90);
  }
  // A standing truck leaves no marks, and "maketrack" holds back the next one until its timer
  // clears it.
  if (self.speed() > 0 && self.num("maketrack"_f) == 0) {
    self.num("maketrack"_f) = 1;
    w.create(oTracksTruck, self.x(), self.y(), 1.0).set_angle(self.angle());
    self.arm(kTrackMarkTimer, 1);
  }
  self.set_angle(self.direction());
  if (self.x() > w.scene_width() + kOffScene) w.remove(self);
}

void truck_unload(World& w, Entity& self) {
  for (double dx : {-32.0, 0.0, 32.0}) w.create(oPickUps, self.x() + dx, self.y() - 48, 0.0);
  // The tank is probably still close, so any value but 1 is needed to keep truck_update from
  // stopping the truck again. It stands 90 before unloading and 60 after, 150 in all.
  self.num("loaded"_f) = -1;
  self.arm(kDriveOnTimer, 60);
}

void truck_draw(World& w, Entity& e) { w.draw_self_with_shadow(e, 4); }

// A marker at the left edge of the screen while a truck is out.
void truck_marker(World& w, Entity& e) {
  w.canvas().round_rect({0, 64, 64, 128}, 8, eng::kBlack, 0.5, false);
  w.canvas().sprite({w.sprite(sSupplyTruck), 0, {30, 96}, 0.4, 0.4, e.angle()});
}

void prints_fade(World& w, Entity& self) {
  // From an alpha of 1, a mark lasts about 200 updates.
  if (self.alpha > 0) self.alpha -= 0.005;
  if (eng::real_le(self.alpha, 0)) w.remove(self);
}

}  // namespace

void register_supply_truck(World& w) {
  w.define(eng::Kind(oSpawnSupplyTruck)
               .on_create(message_create)
               .on_timer(kMessageTimer, [](World& ww, Entity& e) { ww.remove(e); })
               .on_gui_draw(message_draw));
  w.define(eng::Kind(oSupplyTruck)
               .sprite(sSupplyTruck)
               .shown_field("loaded", 1.0)
               .shown_field("maketrack", 0.0)
               .on_create(truck_create)
               .on_update(truck_update)
               .on_timer(kUnloadTimer, truck_unload)
               .on_timer(kTrackMarkTimer, [](World&, Entity& e) { e.num("maketrack"_f) = 0; })
               .on_timer(kDriveOnTimer, drive_on)
               .on_draw(truck_draw)
               .on_gui_draw(truck_marker));
  w.define(eng::Kind(oTracksTruck).sprite(sTracksTruck).on_update(prints_fade));
}

}  // namespace game
