#include "game/battle/touch_keys.hpp"

#include <array>

#include "engine/keys.hpp"
#include "engine/reals.hpp"
#include "game/state/game_state.hpp"
#include "game/state/kinds.hpp"

namespace game {
namespace {

using eng::Entity;
using eng::World;
using namespace eng::literals;
namespace key = eng::key;

constexpr double W = eng::kGuiWidth, H = eng::kGuiHeight;
constexpr double kKey = 96;

// Each key is placed as on a 1280-wide screen and keeps its distance from its own side of the
// screen at any width: the left pad from the left edge, the rest from the right.
using eng::KeyAnchor;
struct TouchKey {
  int code;
  double left, top;
  KeyAnchor anchor;
};
// In the order they are registered: the left pad, the right pad, then the crewman's keys in a
// row on top of the right pad (E leaves the tank, over the turret's right key; G throws a
// grenade, over the cannon).
constexpr std::array<TouchKey, 13> kTouchKeys{{
    {key::W, 96, H - 288, KeyAnchor::Left},
    {key::S, 96, H - 96, KeyAnchor::Left},
    {key::A, 0, H - 192, KeyAnchor::Left},
    {key::D, 192, H - 192, KeyAnchor::Left},
    {key::Q, 96, H - 192, KeyAnchor::Left},
    {key::T, W - 288, H - 96, KeyAnchor::Right},
    {key::Left, W - 288, H - 192, KeyAnchor::Right},
    {key::Right, W - 96, H - 192, KeyAnchor::Right},
    {key::Space, W - 192, H - 192, KeyAnchor::Right},
    {key::M, W - 192, H - 96, KeyAnchor::Right},
    {key::O, W - 96, H - 96, KeyAnchor::Right},
    {key::E, W - 96, H - 288, KeyAnchor::Right},
    {key::G, W - 192, H - 288, KeyAnchor::Right},
}};
constexpr TouchKey kExitKey = kTouchKeys[11], kGrenadeKey = kTouchKeys[12];
constexpr TouchKey kTruckKey = kTouchKeys[5], kHatchKey = kTouchKeys[10];

// As on a 1280-wide screen.
constexpr std::array<eng::Rect, 3> kPads{{
    {0, H - 288, 288, H},            // the left pad
    {W - 288, H - 192, W, H},        // the right pad
    {W - 192, H - 288, W, H - 192},  // the crewman's keys above it
}};
constexpr std::array<KeyAnchor, 3> kPadAnchors{KeyAnchor::Left, KeyAnchor::Right, KeyAnchor::Right};

// The pause key, in the top right corner of the HUD band: its face, and a touch area a little
// larger for a fingertip.
constexpr eng::Vec2 kPauseFace{W - 72, 0};
constexpr eng::Rect kPauseKey{W - 88, 0, W, 72};

constexpr double kPadAlpha = 0.5;

// How far what keeps to `anchor` moves from where it stands on a 1280-wide screen.
double shift(const World& w, KeyAnchor anchor) {
  const eng::Rect screen = w.gui_screen();
  return anchor == KeyAnchor::Left    ? screen.left
         : anchor == KeyAnchor::Right ? screen.right - W
                                      : 0;
}

// A key's top-left corner on this screen.
eng::Vec2 corner(const World& w, const TouchKey& k) { return {k.left + shift(w, k.anchor), k.top}; }

void key_face(World& w, const TouchKey& k, int frame) {
  w.canvas().sprite(
      {w.sprite("sPadKeys"), double(frame), corner(w, k), 1, 1, 0, eng::kWhite, kPadAlpha});
}

// The hatch key says how the hatch stands: its label, and a lit rim while it is open.
void hatch_state(World& w) {
  const Entity* turret = w.first(oTurret1);
  const bool open = turret && turret->num("observe"_f) != 0;
  eng::Canvas& g = w.canvas();
  const eng::Vec2 at = corner(w, kHatchKey);
  const double cx = at.x + kKey / 2;
  if (open) g.round_rect({at.x + 5, at.y + 5, at.x + 91, at.y + 91}, 18, eng::kYellow, 0.9, true);
  g.text({cx, at.y + 16}, open ? "OPEN" : "SHUT",
         eng::centred(eng::Font::F2, open ? eng::kYellow : eng::kWhite, 0.85));
}

}  // namespace

void register_touch_keys(World& w) {
  for (const TouchKey& k : kTouchKeys)
    w.input().add_touch_key({k.left, k.top, k.left + kKey, k.top + kKey}, k.code, k.anchor);
  w.input().add_touch_key(kPauseKey, key::P, KeyAnchor::Right);
}

std::array<eng::Rect, 3> touch_pad_areas(const World& w) {
  std::array<eng::Rect, 3> out = kPads;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double dx = shift(w, kPadAnchors[i]);
    out[i] = {out[i].left + dx, out[i].top, out[i].right + dx, out[i].bottom};
  }
  return out;
}

void draw_touch_keys(World& w) {
  eng::Canvas& g = w.canvas();
  const double left = shift(w, KeyAnchor::Left), right = shift(w, KeyAnchor::Right);
  g.sprite({w.sprite("sDpad3"), 0, {left, H - 288}, 1, 1, 0, eng::kWhite, kPadAlpha});
  g.sprite({w.sprite("sDpad96"), 0, {right + W - 288, H - 192}, 1, 1, 0, eng::kWhite, kPadAlpha});
  g.sprite({w.sprite("sPauseKey"),
            0,
            {kPauseFace.x + right, kPauseFace.y},
            1,
            1,
            0,
            eng::kWhite,
            kPadAlpha});
  // E leaves the tank (he boards it again by walking into it) and the grenade is his alone:
  // each key shows only while it does something.
  const bool crewman_out = w.exists(oPlayerSoldier);
  if (!crewman_out) key_face(w, kExitKey, 0);
  if (crewman_out) key_face(w, kGrenadeKey, 1);
  hatch_state(w);
  // The count in the key's top right corner, clear of its letter in the top left.
  const eng::Vec2 truck = corner(w, kTruckKey);
  g.text({truck.x + 86, truck.y + 8}, eng::number_text(campaign(w).trucks),
         {eng::Font::F1, eng::kYellow, 1, eng::HAlign::Right, eng::VAlign::Top});
}

}  // namespace game
