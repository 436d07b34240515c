#include "game/services/services_entity.hpp"

#include <string>

#include "game/services/board_screen.hpp"
#include "game/services/reward_reel.hpp"
#include "game/services/video_button.hpp"
#include "game/state/game_state.hpp"
#include "game/state/kinds.hpp"

namespace game {
namespace {

using eng::Entity;
using eng::ServiceResult;
using eng::World;
using namespace eng::literals;

Entity* services_entity(World& w) { return w.first(obj_googleservices); }

void request_video(World& w, Entity& self) {
  services(w).load_rewarded(self.text("rewarded_id"_f));
}

void pay_reward(Campaign& c, double videotype) {
  switch (static_cast<VideoReward>(static_cast<int>(videotype))) {
    case VideoReward::Funds:
      gain(c, c.funds, 25);
      break;
    case VideoReward::Fuel:
      c.fuel += 15;
      break;
    case VideoReward::Shells:
      c.ammo += 10;
      break;
  }
}

// Its one timer looks for the services' results every frame.
constexpr int kResultsTimer = 0;

void services_create(World& w, Entity& self) {
  eng::Services& s = services(w);
  const Settings& settings = state(w).settings;
  if (!s.signed_in()) s.start_sign_in();
  self.num("videotype"_f) = 0;
  self.text("app_id"_f) = settings.app_id;
  self.text("rewarded_id"_f) = settings.rewarded_id;
  s.start_ads(self.text("app_id"_f));
  request_video(w, self);
  self.num("rewarded_loaded"_f) = 0;
  self.num("rewarded_viewed"_f) = 0;
  self.arm(kResultsTimer, 1);
}

void on_video_result(World& w, Entity& self, const ServiceResult& r) {
  eng::Services& s = services(w);
  using Type = ServiceResult::Type;
  switch (r.type) {
    case Type::VideoLoaded:
      self.num("rewarded_loaded"_f) = 1;
      break;
    case Type::VideoLoadFailed:
      // Offline the requests go on after every failure: a video may load once back online.
      s.log("Error Code: " + std::to_string(r.error_code));
      request_video(w, self);
      break;
    case Type::VideoOpened:
      s.log("Rewards Video Opened");
      break;
    case Type::VideoStarted:
      s.log("Rewards Video Started");
      break;
    case Type::VideoWatched:
      // Paid before the video closes; the next save point writes it.
      s.log("Rewards Video Watched");
      self.num("rewarded_viewed"_f) = 1;
      pay_reward(campaign(w), self.num("videotype"_f));
      break;
    case Type::VideoClosed:
      s.log("Rewards Video Closed");
      if (self.num("rewarded_viewed"_f) == 0) {
        self.num("videotype"_f) = 0;
      } else {
        self.num("rewarded_viewed"_f) = 0;
      }
      request_video(w, self);
      break;
    default:
      break;
  }
}

// Every frame, before input: what the services sent since the last frame, in their order.
// The game services' own results (sign-in, sign-out, score submitted) need nothing.
void take_results(World& w, Entity& self) {
  for (const ServiceResult& r : services(w).take_results())
    if (r.source == ServiceResult::Source::Ads) on_video_result(w, self, r);
  self.arm(kResultsTimer, 1);
}

}  // namespace

bool video_loaded(World& w) {
  const Entity* s = services_entity(w);
  return s && s->num("rewarded_loaded"_f) != 0;
}

void set_video_reward(World& w, VideoReward reward) {
  if (Entity* s = services_entity(w)) s->num("videotype"_f) = static_cast<double>(reward);
}

void show_rewarded_video(World& w) {
  Entity* s = services_entity(w);
  if (!s || s->num("rewarded_loaded"_f) == 0) return;
  services(w).show_rewarded();
  s->num("rewarded_loaded"_f) = 0;
}

void keep_services_running(World& w) {
  w.for_each(obj_googleservices, [&](Entity& s) { w.activate(s); });
}

void register_services(World& w) {
  // It keeps running under the screens that pause the game, so that results keep arriving.
  w.define(eng::Kind(obj_googleservices)
               .persistent()
               .runs_under_overlays()
               .shown_field("videotype", 0.0)
               .shown_field("rewarded_loaded", 0.0)
               .shown_field("rewarded_viewed", 0.0)
               .field("app_id", std::string())
               .field("rewarded_id", std::string())
               .on_create(services_create)
               .on_timer(kResultsTimer, take_results));
  // Exactly one, made afresh at every start (a restart has discarded the old one already).
  w.on_game_start([](World& ww) {
    ww.for_each(obj_googleservices, [&](Entity& e) { ww.remove(e); });
    ww.create(obj_googleservices, 0, 0);
  });
  register_video_button(w);
  register_board_screen(w);
  register_reward_reel(w);
}

}  // namespace game
