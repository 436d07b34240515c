#pragma once
#include <array>

#include "engine/world.hpp"
#include "game/overlay/catalogue_cover.hpp"
#include "game/overlay/notices.hpp"
#include "game/state/catalogue.hpp"

namespace game {

// An icon with its number to the right, as the market's stock counters show them.
void draw_counter(eng::World& w, const char* icon, int frame, eng::Vec2 at, double value,
                  eng::Font font, eng::Color color);

// The six stock counters in the order the screens list them: stars, funds, fuel, then armor,
// machine-gun rounds and shells, at their places.
void draw_stock(eng::World& w, eng::Font font, eng::Color color,
                const std::array<eng::Vec2, 6>& at);

// The market's and the garage's header at its position: the two half-transparent panels, the
// title, the six stock counters and the current tank at the top of the screen.
void draw_header(eng::World& w, eng::Vec2 at, const char* title);

// The current hull and over it the current turret, as the market previews them.
void draw_current_tank(eng::World& w, eng::Vec2 at, double scale = 1);

// Draws a catalogue picture tinted as the part is in battle; nothing for no part.
void draw_part(eng::World& w, Picture p, eng::Vec2 at, eng::Color tint, double scale = 1);

// Where a player building a tank stands: a visit that began without a complete tank says what
// to do next, a step at a time; any other visit has nothing to say (Done).
enum class BuildStep { Body, Turret, Begin, Done };
[[nodiscard]] BuildStep build_step(eng::World& w);
// The market's header remembers how the visit began.
void note_visit_start(eng::World& w, eng::Entity& header);

// A yellow rim that pulses around what the step in hand asks the player to choose.
void draw_step_rim(eng::World& w, const eng::Rect& around, double radius);

// A short notice: it stands 80 above where it was made and lives 90 frames, until its timer.
void lift_notice(eng::World& w, eng::Entity& notice);
inline constexpr int kNoticeTimer = 0;

}  // namespace game
