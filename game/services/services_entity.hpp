#pragma once
#include "engine/world.hpp"

namespace game {

// The services entity obj_googleservices, made afresh at every start of the game and kept
// across scenes, and the free-video button; and the screens of the game's own stand-in
// services. Overlays that deactivate the game reactivate the services entity
// (keep_services_running), and screens that pause the game leave it running, so that no result
// of the services is lost.
void register_services(eng::World& w);

// What the next video watched to its end pays.
enum class VideoReward { Funds = 0, Fuel = 1, Shells = 2 };

// Whether a rewarded video is loaded and ready to show.
[[nodiscard]] bool video_loaded(eng::World& w);
void set_video_reward(eng::World& w, VideoReward reward);
// Shows the loaded video, which then counts as no longer loaded; does nothing when none is.
void show_rewarded_video(eng::World& w);

// Reactivates the services entity after everything else was deactivated.
void keep_services_running(eng::World& w);

}  // namespace game
