#pragma once
// What the bot sees of a frame: the game's state as the command line's --dump writes it, cut
// down to what the screen shows a player.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw.hpp"
#include "engine/geometry.hpp"
#include "engine/sprites.hpp"
#include "engine/world.hpp"
#include "game/state/campaign.hpp"

namespace bot {

// One thing on the screen.
struct Seen {
  std::string kind;
  eng::Vec2 pos;     // scene units (GUI units for what the GUI layer shows)
  double angle = 0;  // degrees, counter-clockwise
  double speed = 0;
  double frame = 0;
  eng::Rect box;       // its collision box in the scene, unrotated
  double hp = -1;      // the "HP" label's value, where one is shown
  double number = -1;  // a screen's own number: a shop tile's price, the market's page
};

// The counters the HUD (and the market's header) show.
struct Counters {
  double armor = 0, ammo = 0, mgrnds = 0, fuel = 0, trucks = 0, funds = 0, stars = 0;
  double enemies = 0, level = 0;
  int body = 0, turret = 0;
};

struct Sight {
  std::uint64_t frame = 0;
  std::string scene;
  eng::View view;
  std::vector<Seen> things;
  Counters counters;
  std::string focus;  // the kind the focus is on, empty for none

  [[nodiscard]] const Seen* first(std::string_view kind) const;
  [[nodiscard]] std::vector<const Seen*> all(std::string_view kind) const;
  [[nodiscard]] bool shows(std::string_view kind) const { return first(kind) != nullptr; }
  // Where a scene point shows on the screen, in GUI units.
  [[nodiscard]] eng::Vec2 to_gui(eng::Vec2 scene_point) const;
};

// The battle's HUD band hides what lies under its top 64 units.
inline constexpr double kHudBand = 64;

// Reads the world as --dump does and keeps what a player sees of it.
[[nodiscard]] Sight look(eng::World& world, const game::Campaign& campaign);

}  // namespace bot
