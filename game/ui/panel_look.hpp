#pragma once
// How dark the panels of the screens over a frozen game are: opaque enough that nothing behind
// them (a notice, a briefing, the frozen field) reads through their text.
namespace game {

inline constexpr double kPanelAlpha = 0.92;

}  // namespace game
