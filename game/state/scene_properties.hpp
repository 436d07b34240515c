#pragma once
#include <string_view>

namespace game {

// What the game's scene files may say of a scene ("properties"), each with its meaning; the
// rules ask the scene for these rather than for its name.

// A battlefield: one tree in ten grows up an anti-tank hedgehog.
inline constexpr std::string_view kBattlefield = "battlefield";

inline constexpr std::string_view kSceneProperties[] = {kBattlefield};

}  // namespace game
