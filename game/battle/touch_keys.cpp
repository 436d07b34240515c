#include "game/battle/touch_keys.hpp"

#include <array>

#include "engine/keys.hpp"
#include "engine/reals.hpp"
#include "game/state/asset_names.hpp"
#include "game/state/game_state.hpp"
#include "game/state/kinds.hpp"

namespace game {
namespace {

using eng::Entity;
using eng::World;
using namespace eng::literals;

constexpr double W = eng::kGuiWidth, H = eng::kGuiHeight;
// Keys a thumb can find: 96 across, 16 apart, the pads 8 in from the screen's corners.
constexpr double kKey = 96, kPitch = kKey + 16, kEdge = 8;

// Each key is placed as on a 1280-wide screen and keeps its distance from its own side of the
// screen at any width: the left pad from the left edge, the rest from the right.
using eng::KeyAnchor;
struct TouchKey {
  Action action;
  double left, top;
  KeyAnchor anchor;
};

// The cell in column `c` and row `r` (0 at the top) of a pad 3 keys high in a bottom corner.
constexpr double pad_top(int r) { return H - kEdge - kKey - kPitch * (2 - r); }
constexpr double left_pad(int c) { return kEdge + kPitch * c; }
constexpr double right_pad(int c) { return W - kEdge - kKey - kPitch * (2 - c); }

// In the order they are registered, each the frame of sTouchKeys of its index: the left pad,
// the right pad, then the crewman's keys in a row on top of the right pad (E leaves the tank,
// over the turret's right key; G throws a grenade, over the cannon).
constexpr std::array<TouchKey, 13> kTouchKeys{{
    {Action::Forward, left_pad(1), pad_top(0), KeyAnchor::Left},
    {Action::Back, left_pad(1), pad_top(2), KeyAnchor::Left},
    {Action::TurnLeft, left_pad(0), pad_top(1), KeyAnchor::Left},
    {Action::TurnRight, left_pad(2), pad_top(1), KeyAnchor::Left},
    {Action::Stop, left_pad(1), pad_top(1), KeyAnchor::Left},
    {Action::Truck, right_pad(0), pad_top(2), KeyAnchor::Right},
    {Action::TurretLeft, right_pad(0), pad_top(1), KeyAnchor::Right},
    {Action::TurretRight, right_pad(2), pad_top(1), KeyAnchor::Right},
    {Action::Cannon, right_pad(1), pad_top(1), KeyAnchor::Right},
    {Action::MachineGun, right_pad(1), pad_top(2), KeyAnchor::Right},
    {Action::Hatch, right_pad(2), pad_top(2), KeyAnchor::Right},
    {Action::LeaveTank, right_pad(2), pad_top(0), KeyAnchor::Right},
    {Action::Grenade, right_pad(1), pad_top(0), KeyAnchor::Right},
}};
constexpr std::size_t kExitKey = 11, kGrenadeKey = 12, kTruckKey = 5, kHatchKey = 10;

// As on a 1280-wide screen.
constexpr std::array<eng::Rect, 3> kPads{{
    {left_pad(0), pad_top(0), left_pad(2) + kKey, pad_top(2) + kKey},    // the left pad
    {right_pad(0), pad_top(1), right_pad(2) + kKey, pad_top(2) + kKey},  // the right pad
    {right_pad(1), pad_top(0), right_pad(2) + kKey, pad_top(0) + kKey},  // the crewman's keys
}};
constexpr std::array<KeyAnchor, 3> kPadAnchors{KeyAnchor::Left, KeyAnchor::Right, KeyAnchor::Right};

// The pause key, in the top right corner of the HUD band: its face, and a touch area of a
// whole key for a fingertip.
constexpr eng::Vec2 kPauseFace{W - 72, 0};
constexpr eng::Rect kPauseKey{W - kKey, 0, W, kKey};

constexpr double kPadAlpha = 0.5, kHeldAlpha = 0.95;
constexpr eng::Color kHeldGlow{255, 220, 90};

// How far what keeps to `anchor` moves from where it stands on a 1280-wide screen: as the
// keys' touch areas move.
double shift(const World& w, KeyAnchor anchor) {
  return eng::anchor_shift(anchor, w.gui_screen().width());
}

// A key's top-left corner on this screen.
eng::Vec2 corner(const World& w, const TouchKey& k) { return {k.left + shift(w, k.anchor), k.top}; }

eng::TextStyle top_left(eng::Font f, eng::Color c) {
  return {f, c, 1, eng::HAlign::Left, eng::VAlign::Top};
}

// A key's face, lit while it is held (by a finger, by its key or by its button), and the key
// or button that does the same once the keyboard or a controller is in use.
void key_face(World& w, std::size_t index, bool letters) {
  const TouchKey& k = kTouchKeys[index];
  const eng::Vec2 at = corner(w, k);
  eng::Canvas& g = w.canvas();
  const bool held = w.input().held(act(k.action));
  if (held)
    g.round_rect({at.x + 2, at.y + 2, at.x + kKey - 2, at.y + kKey - 2}, 20, kHeldGlow, 0.45,
                 false);
  g.sprite({w.sprite(sTouchKeys), double(index), at, 1, 1, 0, eng::kWhite,
            held ? kHeldAlpha : kPadAlpha});
  if (held)
    g.round_rect({at.x + 4, at.y + 4, at.x + kKey - 4, at.y + kKey - 4}, 18, kHeldGlow, 1, true);
  if (letters)
    g.text({at.x + 10, at.y + 4}, action_key_name(w, k.action),
           top_left(eng::Font::F2, eng::kWhite));
}

// The hatch key says how the hatch stands: its label, and a lit rim while it is open.
void hatch_state(World& w) {
  const Entity* turret = w.first(oTurret1);
  const bool open = turret && turret->num("observe"_f) != 0;
  eng::Canvas& g = w.canvas();
  const eng::Vec2 at = corner(w, kTouchKeys[kHatchKey]);
  if (open) g.round_rect({at.x + 5, at.y + 5, at.x + 91, at.y + 91}, 18, eng::kYellow, 0.9, true);
  g.text({at.x + kKey - 4, at.y + 4}, open ? "OPEN" : "SHUT",
         {eng::Font::F2, open ? eng::kYellow : eng::kWhite, 0.85, eng::HAlign::Right,
          eng::VAlign::Top});
}

}  // namespace

std::string action_key_name(World& w, Action a) {
  const Controls& c = state(w).controls;
  const auto i = static_cast<std::size_t>(a);
  return shown_key_name(w.input().controller_in_use() ? c.buttons[i] : c.keys[i]);
}

void register_touch_keys(World& w) {
  for (const TouchKey& k : kTouchKeys)
    w.input().add_touch_key({k.left, k.top, k.left + kKey, k.top + kKey}, act(k.action), k.anchor);
  w.input().add_touch_key(kPauseKey, act(Action::Pause), KeyAnchor::Right);
}

eng::Rect touch_key_face(const World& w, Action action) {
  for (const TouchKey& k : kTouchKeys) {
    if (k.action != action) continue;
    const eng::Vec2 at = corner(w, k);
    return {at.x, at.y, at.x + kKey, at.y + kKey};
  }
  return {};
}

std::array<eng::Rect, 3> touch_pad_areas(const World& w) {
  std::array<eng::Rect, 3> out = kPads;
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = out[i].translated(shift(w, kPadAnchors[i]), 0);
  return out;
}

void draw_touch_keys(World& w) {
  eng::Canvas& g = w.canvas();
  const bool letters = w.input().keyboard_in_use();
  // E leaves the tank (he boards it again by walking into it) and the grenade is his alone:
  // each key shows only while it does something.
  const bool crewman_out = w.exists(oPlayerSoldier);
  for (std::size_t i = 0; i < kTouchKeys.size(); ++i) {
    if ((i == kExitKey && crewman_out) || (i == kGrenadeKey && !crewman_out)) continue;
    // The hatch key's state and its letter share its top: in large text the state alone.
    const bool large = text_scale(state(w).options) > 1;
    key_face(w, i, letters && !(i == kHatchKey && large));
  }
  const double right = shift(w, KeyAnchor::Right);
  const bool pausing = w.input().held(act(Action::Pause));
  g.sprite({w.sprite(sPauseKey),
            0,
            {kPauseFace.x + right, kPauseFace.y},
            1,
            1,
            0,
            eng::kWhite,
            pausing ? kHeldAlpha : kPadAlpha});
  if (letters)
    g.text({kPauseFace.x + right - 22, kPauseFace.y + 4}, action_key_name(w, Action::Pause),
           {eng::Font::F2, eng::kWhite, 1, eng::HAlign::Right, eng::VAlign::Top});
  hatch_state(w);
  // The count in the key's top right corner, clear of its letter in the top left.
  const eng::Vec2 truck = corner(w, kTouchKeys[kTruckKey]);
  g.text({truck.x + 86, truck.y + 4}, eng::number_text(campaign(w).trucks),
         {eng::Font::F1, eng::kYellow, 1, eng::HAlign::Right, eng::VAlign::Top});
}

}  // namespace game
