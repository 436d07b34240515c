/*
 * Turns the world's JSON dump and the campaign's counters into a Sight, the bot's picture of one
 * frame. look drops entities that are inactive, invisible, off the view or under the battle's HUD
 * band, and gives the rest a collision box and the numbers a player could read. The Sight keeps
 * copies, so it describes the frame it was taken in and has to be taken again for the next.
 */
#include "tools/bot/sight.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/dump.hpp"
#include "game/campaign_json.hpp"

namespace bot {
namespace {

// What stands on the GUI layer: its position is on the screen whatever the camera shows.
constexpr std::array<std::string_view, 9> kOnTheGlass{
    "oNewLevel", "oNextLevel", "oGameOver",         "oOutOfFuel",     "oOutOfAmmo",
    "oPause",    "oNoArmor",   "oSpawnSupplyTruck", "oNotEnoughFunds"};

bool on_the_glass(std::string_view kind) {
  return std::find(kOnTheGlass.begin(), kOnTheGlass.end(), kind) != kOnTheGlass.end();
}

// A missing or non-numeric field gives -1, the same "not shown" value Seen starts with.
double number_field(const nlohmann::json& fields, const char* name) {
  if (!fields.contains(name) || !fields[name].is_number()) return -1;
  return fields[name].get<double>();
}

// The box of its collision shape turned by its angle, as the game's own contacts take it.
eng::Rect box_of(const eng::World& world, const nlohmann::json& e, eng::Vec2 pos) {
  if (!e["sprite"].is_string()) return {pos.x, pos.y, pos.x, pos.y};
  const eng::SpriteInfo& info = world.sprites().info(world.sprite(e["sprite"].get<std::string>()));
  // A sprite without a mask falls back to its whole cell, shifted so that its origin lies at zero
  // like the mask's.
  const eng::Rect m = info.mask.width() > 0
                          ? info.mask
                          : eng::Rect{-info.origin.x, -info.origin.y, info.cell_w - info.origin.x,
                                      info.cell_h - info.origin.y};
  const double a = e["angle"].get<double>() * 3.14159265358979323846 / 180;
  const double c = std::cos(a), s = std::sin(a);
  // The first corner replaces this starting point, so the position itself isn't forced into the
  // box when the mask lies to one side of it. A 40 by 20 mask turned by 90 degrees comes out 20
  // wide and 40 high.
  eng::Rect box{pos.x, pos.y, pos.x, pos.y};
  bool first = true;
  for (const double x : {m.left, m.right})
    for (const double y : {m.top, m.bottom}) {
      // Counter-clockwise on the screen, with y growing downward.
      const eng::Vec2 p{pos.x + x * c + y * s, pos.y - x * s + y * c};
      box = first ? eng::Rect{p.x, p.y, p.x, p.y}
                  : eng::Rect{std::min(box.left, p.x), std::min(box.top, p.y),
                              std::max(box.right, p.x), std::max(box.bottom, p.y)};
      first = false;
    }
  return box;
}

}  // namespace

// The pointer leads into things, so it lasts only while this Sight lives and the vector is
// unchanged; null when the kind isn't on the screen.
const Seen* Sight::first(std::string_view kind) const {
  for (const Seen& s : things)
    if (s.kind == kind) return &s;
  return nullptr;
}

std::vector<const Seen*> Sight::all(std::string_view kind) const {
  std::vector<const Seen*> out;
  for (const Seen& s : things)
    if (s.kind == kind) out.push_back(&s);
  return out;
}

// The GUI is 720 units high and gui_w wide. With view.x 100, view.w 640 and gui_w 1280, a scene x
// of 420 lands at 640.
eng::Vec2 Sight::to_gui(eng::Vec2 p) const {
  return {(p.x - view.x) * view.gui_w / view.w, (p.y - view.y) * 720 / view.h};
}

Sight look(eng::World& world, const game::Campaign& campaign) {
  const nlohmann::json doc = eng::dump_world(world);
  const nlohmann::json shown = game::campaign_json(campaign);
  Sight s;
  s.frame = doc["frame"].get<std::uint64_t>();
  s.scene = doc["scene"].get<std::string>();
  const auto& v = doc["view"];
  s.view = {v["x"].get<double>(), v["y"].get<double>(), v["w"].get<double>(), v["h"].get<double>(),
            v["gui_width"].get<double>()};
  if (doc["focus"].is_object()) s.focus = doc["focus"]["kind"].get<std::string>();
  // The HUD's counters; the rest of the campaign stays behind the screen.
  Counters& c = s.counters;
  c.armor = shown["stat"][0].get<double>();
  c.ammo = shown["ammo"].get<double>();
  c.mgrnds = shown["mgrnds"].get<double>();
  c.fuel = shown["fuel"].get<double>();
  c.trucks = shown["trucks"].get<double>();
  c.funds = shown["funds"].get<double>();
  c.stars = shown["stars"].get<double>();
  c.enemies = shown["enemies"].get<double>();
  c.level = shown["level"].get<double>();
  c.body = static_cast<int>(shown["body"].get<double>());
  c.turret = static_cast<int>(shown["turret"].get<double>());
  const bool battle = s.scene == "rLvl1";
  const eng::Rect screen = s.view.rect();
  // The band is in GUI units and the positions in scene units, so it scales with the view: a view
  // 1440 high hides its top 128.
  const double band = battle ? kHudBand * s.view.h / 720 : 0;
  for (const auto& e : doc["entities"]) {
    if (!e["active"].get<bool>() || !e["visible"].get<bool>()) continue;
    Seen t;
    t.kind = e["kind"].get<std::string>();
    t.pos = {e["x"].get<double>(), e["y"].get<double>()};
    // The test takes the position, not the box, so a thing whose edge alone reaches into view is
    // left out.
    if (!on_the_glass(t.kind) && (t.pos.x < screen.left || t.pos.x > screen.right ||
                                  t.pos.y < screen.top + band || t.pos.y > screen.bottom))
      continue;
    t.angle = e["angle"].get<double>();
    t.speed = e["speed"].get<double>();
    t.frame = e["frame"].get<double>();
    t.box = box_of(world, e, t.pos);
    if (e.contains("fields")) {
      const auto& f = e["fields"];
      // Enemy tanks carry their hit points in "stat[0]" rather than "hp".
      t.hp = t.kind == "oTank_ai" ? number_field(f, "stat[0]") : number_field(f, "hp");
      t.number = f.contains("price") ? number_field(f, "price") : number_field(f, "page");
    }
    s.things.push_back(std::move(t));
  }
  return s;
}

}  // namespace bot
