#pragma once
#include "engine/world.hpp"

namespace game {

// oVideo: the free video for 25 war funds, shown while a video is loaded.
void register_video_button(eng::World& w);

}  // namespace game
