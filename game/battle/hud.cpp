#include "game/battle/hud.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/reals.hpp"
#include "game/battle/controller.hpp"
#include "game/battle/touch_keys.hpp"
#include "game/state/asset_names.hpp"
#include "game/state/game_state.hpp"
#include "game/state/kinds.hpp"
#include "game/ui/inked_line.hpp"

namespace game {
namespace {

using eng::Entity;
using eng::Rect;
using eng::Vec2;
using eng::World;
using namespace eng::literals;

constexpr double W = eng::kGuiWidth, H = eng::kGuiHeight;
// Light enough that an enemy under the band shows through it; the texts stand on darker pills
// of their own, so that trees and rocks under them do not clutter them.
constexpr double kBandAlpha = 0.3, kPillAlpha = 0.75;
// No character of the HUD's line is wider than this on average over a line.
constexpr double kLineCharWidth = 12.5;
// Counters stand this far apart on a 1280-wide screen, spread along the top of a wider screen
// and close up on a narrower one; a value too long for its room (armor of eight digits with
// its two decimals) pushes the counters after it along.
constexpr double kCounterStep = 160, kValueGap = 20, kCounterMargin = 16;
// No glyph of a number in the counters' font is wider than this; the next icon, 24 across,
// keeps this much more from a value.
constexpr double kWidestDigit = 16.6, kIconRoom = 24;
constexpr int kHitFlashFrames = 12;
constexpr eng::Color kHitRed{220, 30, 20};
constexpr eng::Color kArrowColour{255, 90, 50};
// Redder than the arrows, as the flash of a hit is.
constexpr eng::Color kFireRed{255, 40, 30};
// A standard shell's reach: 8 pixels a frame for 60 frames.
constexpr double kTurretReach = 480;

struct Counter {
  const char* sprite;
  int frame;
  double value;
};

void track_hits(HudLook& look, double armor) {
  if (look.armor_seen >= 0 && armor < look.armor_seen)
    look.hit_flash_frames = kHitFlashFrames;
  else if (look.hit_flash_frames > 0)
    --look.hit_flash_frames;
  look.armor_seen = armor;
  look.armor_full = std::max(look.armor_full, armor);
}

double flash_strength(const HudLook& look) {
  return static_cast<double>(look.hit_flash_frames) / kHitFlashFrames;
}

void armor_bar(eng::Canvas& g, double left, double k, const HudLook& look, double armor) {
  const Rect bar{left, 54 * k, left + 112, 60 * k};
  const double share = look.armor_full > 0 ? std::clamp(armor / look.armor_full, 0.0, 1.0) : 0;
  const eng::Color fill = share > 0.5    ? eng::Color{90, 200, 60}
                          : share > 0.25 ? eng::Color{240, 200, 40}
                                         : kHitRed;
  g.rect(bar, eng::kBlack, 0.8, false);
  if (share > 0)
    g.rect({bar.left, bar.top, bar.left + share * bar.width(), bar.bottom}, fill, 1, false);
  g.rect(bar, eng::kWhite, 0.35, true);
}

// `k`: the texts' scale, which the rows stand apart by.
void counters(World& w, double k, const Campaign& c, const HudLook& look) {
  eng::Canvas& g = w.canvas();
  const Rect screen = w.gui_screen();
  const double step = kCounterStep * screen.width() / W;
  // Where the last value ends, at its widest: a long one pushes the next counter along.
  double taken = screen.left;
  const std::array<Counter, 6> row{{
      {sStar, 0, c.stars},
      {sWarFunds, 0, c.funds},
      {sGui_Icons, 0, c.fuel},
      {sGui_Icons, 1, c.stat[Stat::Armor]},
      {sGui_Icons, 2, c.mgrnds},
      {sGui_Icons, 3, c.ammo},
  }};
  constexpr std::size_t kArmor = 3;
  for (std::size_t i = 0; i < row.size(); ++i) {
    const double icon_x =
        std::max(screen.left + kCounterMargin + step * static_cast<double>(i), taken);
    const std::string value = eng::number_text(row[i].value);
    taken = icon_x + kValueGap + kWidestDigit * k * static_cast<double>(value.size()) + kIconRoom;
    const bool flashing = i == kArmor && look.hit_flash_frames > 0;
    const eng::Color colour = flashing && look.hit_flash_frames % 4 < 2 ? kHitRed : eng::kYellow;
    g.round_rect({icon_x - 16, 28 * k, taken - kIconRoom + 8, 63 * k}, 10, eng::kBlack, kPillAlpha,
                 false);
    g.sprite({w.sprite(row[i].sprite), double(row[i].frame), {icon_x, 44 * k}});
    g.text({icon_x + kValueGap, 31 * k}, value,
           {eng::Font::F4, colour, 1, eng::HAlign::Left, eng::VAlign::Top});
    if (i == kArmor) armor_bar(g, icon_x - 12, k, look, row[i].value);
  }
}

// The screen's edges glow red for a moment after a hit.
void edge_flash(eng::Canvas& g, const Rect& screen, const HudLook& look) {
  const double a = 0.45 * flash_strength(look);
  if (a <= 0) return;
  constexpr double t = 20;
  const double l = screen.left, r = screen.right;
  g.rect({l, 0, r, t}, kHitRed, a, false);
  g.rect({l, H - t, r, H}, kHitRed, a, false);
  g.rect({l, t, l + t, H - t}, kHitRed, a, false);
  g.rect({r - t, t, r, H - t}, kHitRed, a, false);
}

// Where the field shows clear of the HUD band and the touch pads, with room for an arrow.
bool in_clear_view(const World& w, Vec2 p, double band_bottom) {
  constexpr double kInset = 22;
  const Rect screen = w.gui_screen();
  if (p.x < screen.left + kInset || p.x > screen.right - kInset || p.y < band_bottom + kInset ||
      p.y > H - kInset)
    return false;
  for (const Rect& pad : touch_pad_areas(w))
    if (p.x > pad.left - kInset && p.x < pad.right + kInset && p.y > pad.top - kInset) return false;
  return true;
}

void arrow(eng::Canvas& g, Vec2 tip, double angle_rad, double wing, double width,
           eng::Color colour) {
  constexpr double kSpread = 0.6;
  const Vec2 a{tip.x - wing * std::cos(angle_rad - kSpread),
               tip.y - wing * std::sin(angle_rad - kSpread)};
  const Vec2 b{tip.x - wing * std::cos(angle_rad + kSpread),
               tip.y - wing * std::sin(angle_rad + kSpread)};
  inked_line(g, a, tip, width, colour);
  inked_line(g, b, tip, width, colour);
}

// Where the markers toward what the player cannot see are seen from: the tank, or the middle
// of the clear view while the tank is off screen (the crewman walked away from it).
Vec2 sight_origin(World& w, double band_bottom) {
  const Rect screen = w.gui_screen();
  const Vec2 middle{(screen.left + screen.right) / 2, (band_bottom + H) / 2};
  const Entity* hull = w.first(oTank1);
  if (!hull) return middle;
  const Vec2 at = w.scene_to_gui(hull->pos());
  return screen.contains(at) ? at : middle;
}

struct EdgeMark {
  Vec2 tip;      // where the mark stands
  double angle;  // of the way from the tank, in radians on the GUI layer
};

// The first point of the clear view met on the way in from `at` toward `from`, or `from` if
// there is none (the tank under a pad, the enemy beyond it).
EdgeMark edge_toward(const World& w, Vec2 from, Vec2 at, double band_bottom) {
  const double angle = std::atan2(at.y - from.y, at.x - from.x);
  const double length = std::hypot(at.x - from.x, at.y - from.y);
  for (double d = length; d > 0; d -= 6) {
    const Vec2 p{from.x + d * std::cos(angle), from.y + d * std::sin(angle)};
    if (in_clear_view(w, p, band_bottom)) return {p, angle};
  }
  return {from, angle};
}

struct UnseenShooter {
  Vec2 at;      // on the GUI layer
  double fade;  // 1 as it fires, toward 0 as its mark runs out
};

// Enemies that fired at the tank lately from where the player cannot see them. A shooter still
// standing is followed as it moves.
std::vector<UnseenShooter> unseen_shooters(World& w, HudLook& look, double band_bottom) {
  std::vector<UnseenShooter> out;
  for (ShotMark& m : look.shot_marks) {
    if (const Entity* shooter = w.get(m.shooter)) m.at = shooter->pos();
    const Vec2 at = w.scene_to_gui(m.at);
    if (!in_clear_view(w, at, band_bottom))
      out.push_back({at, static_cast<double>(m.frames_left) / kShotMarkFrames});
  }
  return out;
}

// Each unseen shooter's shot flashes red at the edge of the clear view toward it, under a bold
// white arrow, the flash fading as its mark runs out.
void fire_marks(World& w, const std::vector<UnseenShooter>& firing, Vec2 from, double band_bottom) {
  eng::Canvas& g = w.canvas();
  for (const UnseenShooter& s : firing) {
    const EdgeMark edge = edge_toward(w, from, s.at, band_bottom);
    g.circle(edge.tip, 18 + 12 * s.fade, kFireRed, 0.25 + 0.35 * s.fade, false);
    arrow(g, edge.tip, edge.angle, 22, 5, eng::kWhite);
  }
}

void age_shot_marks(HudLook& look) {
  for (ShotMark& m : look.shot_marks) --m.frames_left;
  std::erase_if(look.shot_marks, [](const ShotMark& m) { return m.frames_left <= 0; });
}

// Enemies within the turret's reach that are off screen, or under the pads or the band, get an
// arrow at the edge of the clear view, pointing at them; one that has just fired has its red
// mark there instead.
void enemy_arrows(World& w, Vec2 from, double band_bottom,
                  const std::vector<UnseenShooter>& firing) {
  const Entity* hull = w.first(oTank1);
  if (!hull) return;
  auto point_at = [&](Entity& enemy) {
    const double dx = enemy.x() - hull->x(), dy = enemy.y() - hull->y();
    if (dx * dx + dy * dy > kTurretReach * kTurretReach) return;
    const Vec2 at = w.scene_to_gui(enemy.pos());
    if (in_clear_view(w, at, band_bottom)) return;
    // A tank's turret, which fires, stands where the tank does.
    for (const UnseenShooter& f : firing)
      if (std::abs(f.at.x - at.x) < 1 && std::abs(f.at.y - at.y) < 1) return;
    const EdgeMark edge = edge_toward(w, from, at, band_bottom);
    arrow(w.canvas(), edge.tip, edge.angle, 16, 4, kArrowColour);
  };
  w.for_each(oEnemies, [&](Entity& e) {
    if (e.active()) point_at(e);
  });
  w.for_each(oWeaponStatics, [&](Entity& e) {
    if (e.active()) point_at(e);
  });
}

}  // namespace

double hud_band_bottom(World& w, const Entity& controller) {
  return controller.y() + 64 * text_scale(state(w).options);
}

void draw_hud(World& w, const Entity& self) {
  const Campaign& c = campaign(w);
  HudLook& look = state(w).hud;
  // A hit's flash and the marks of enemy fire hold while the battle is paused.
  const bool running = !w.paused(self);
  if (running) track_hits(look, c.stat[Stat::Armor]);
  eng::Canvas& g = w.canvas();
  const double k = text_scale(state(w).options);
  const double band_bottom = hud_band_bottom(w, self);
  const Rect screen = w.gui_screen();
  const Vec2 from = sight_origin(w, band_bottom);
  const std::vector<UnseenShooter> firing = unseen_shooters(w, look, band_bottom);
  enemy_arrows(w, from, band_bottom, firing);
  fire_marks(w, firing, from, band_bottom);
  if (running) age_shot_marks(look);
  edge_flash(g, screen, look);
  g.rect({screen.left, 0, screen.right, band_bottom}, eng::kBlack, kBandAlpha, false);
  // A kill before the tally is first counted takes one off that was never added: the HUD never
  // shows fewer enemies than stand on the field.
  const double enemies = std::max(c.enemies, enemies_on_field(w));
  const std::string line =
      "Score: " + eng::number_text(c.score) + "    Highscore: " + eng::number_text(c.hiscore) +
      "    Enemies: " + eng::number_text(enemies) + "    Level: " + eng::number_text(c.level);
  g.round_rect(
      {screen.left + 2, 1, screen.left + 14 + kLineCharWidth * k * double(line.size()), 27 * k}, 10,
      eng::kBlack, kPillAlpha, false);
  g.text({screen.left + 8, 14 * k}, line,
         {eng::Font::F1, eng::kWhite, 1, eng::HAlign::Left, eng::VAlign::Middle});
  counters(w, k, c, look);
  draw_touch_keys(w);
}

}  // namespace game
