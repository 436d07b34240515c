#pragma once
// One recipe per sound of the game, grouped by theme in the files named below. Each returns
// the raw sound; the bank sets its level and, for one-shots, guarantees silent ends.
#include "engine/synth.hpp"
#include "engine/synth_score.hpp"

namespace game::sounds {

using eng::synth::Buffer;

// weapons.cpp
[[nodiscard]] Buffer tank_shot();
[[nodiscard]] Buffer heavy_mg();
[[nodiscard]] Buffer light_mg();
[[nodiscard]] Buffer bunker_mg();
[[nodiscard]] Buffer rifle();
[[nodiscard]] Buffer bazooka();
[[nodiscard]] Buffer missile();

// impacts.cpp
[[nodiscard]] Buffer bunker_explosion();
[[nodiscard]] Buffer hit_explosion();
[[nodiscard]] Buffer tree_crack();
[[nodiscard]] Buffer hatch();

// interface.cpp
[[nodiscard]] Buffer button_press();
[[nodiscard]] Buffer purchase();
[[nodiscard]] Buffer star_pickup();
[[nodiscard]] Buffer pickup();
[[nodiscard]] Buffer dong();
[[nodiscard]] Buffer wheel_ratchet();

// fanfares.cpp
[[nodiscard]] Buffer win_spin();
[[nodiscard]] Buffer win_level();

// engines.cpp: loops
[[nodiscard]] Buffer wheeled_engine();
[[nodiscard]] Buffer tracked_engine();

// title_music.cpp: a loop, written as a score to be rendered as it plays or whole
[[nodiscard]] eng::synth::Score title_score();

}  // namespace game::sounds
