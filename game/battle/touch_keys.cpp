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
namespace key = eng::key;

constexpr double W = eng::kGuiWidth, H = eng::kGuiHeight;
constexpr double kKey = 96;

struct TouchKey {
  int code;
  double left, top;
};
// In the order they are registered: the left pad, the right pad, then the crewman's keys in a
// row on top of the right pad (E leaves the tank, over the turret's right key; G throws a
// grenade, over the cannon).
constexpr std::array<TouchKey, 13> kTouchKeys{{
    {key::W, 96, H - 288},
    {key::S, 96, H - 96},
    {key::A, 0, H - 192},
    {key::D, 192, H - 192},
    {key::Q, 96, H - 192},
    {key::T, W - 288, H - 96},
    {key::Left, W - 288, H - 192},
    {key::Right, W - 96, H - 192},
    {key::Space, W - 192, H - 192},
    {key::M, W - 192, H - 96},
    {key::O, W - 96, H - 96},
    {key::E, W - 96, H - 288},
    {key::G, W - 192, H - 288},
}};
constexpr TouchKey kExitKey = kTouchKeys[11], kGrenadeKey = kTouchKeys[12];
constexpr TouchKey kTruckKey = kTouchKeys[5], kHatchKey = kTouchKeys[10];

constexpr std::array<eng::Rect, 3> kPads{{
    {0, H - 288, 288, H},            // the left pad
    {W - 288, H - 192, W, H},        // the right pad
    {W - 192, H - 288, W, H - 192},  // the crewman's keys above it
}};

// The pause key, in the top right corner of the HUD band: its face, and a touch area a little
// larger for a fingertip.
constexpr eng::Vec2 kPauseFace{W - 72, 0};
constexpr eng::Rect kPauseKey{W - 88, 0, W, 72};

constexpr double kPadAlpha = 0.5;

void key_face(World& w, const TouchKey& k, int frame) {
  w.canvas().sprite(
      {w.sprite(sPadKeys), double(frame), {k.left, k.top}, 1, 1, 0, eng::kWhite, kPadAlpha});
}

// The hatch key says how the hatch stands: its label, and a lit rim while it is open.
void hatch_state(World& w) {
  const Entity* turret = w.first(oTurret1);
  const bool open = turret && turret->num("observe"_f) != 0;
  eng::Canvas& g = w.canvas();
  const double cx = kHatchKey.left + kKey / 2;
  if (open)
    g.round_rect({kHatchKey.left + 5, kHatchKey.top + 5, kHatchKey.left + 91, kHatchKey.top + 91},
                 18, eng::kYellow, 0.9, true);
  g.text({cx, kHatchKey.top + 16}, open ? "OPEN" : "SHUT",
         eng::centred(eng::Font::F2, open ? eng::kYellow : eng::kWhite, 0.85));
}

}  // namespace

void register_touch_keys(World& w) {
  for (const TouchKey& k : kTouchKeys)
    w.input().add_touch_key({k.left, k.top, k.left + kKey, k.top + kKey}, k.code);
  w.input().add_touch_key(kPauseKey, key::P);
}

std::span<const eng::Rect> touch_pad_areas() { return kPads; }

void draw_touch_keys(World& w) {
  eng::Canvas& g = w.canvas();
  g.sprite({w.sprite(sDpad3), 0, {0, H - 288}, 1, 1, 0, eng::kWhite, kPadAlpha});
  g.sprite({w.sprite(sDpad96), 0, {W - 288, H - 192}, 1, 1, 0, eng::kWhite, kPadAlpha});
  g.sprite({w.sprite(sPauseKey), 0, kPauseFace, 1, 1, 0, eng::kWhite, kPadAlpha});
  // E leaves the tank (he boards it again by walking into it) and the grenade is his alone:
  // each key shows only while it does something.
  const bool crewman_out = w.exists(oPlayerSoldier);
  if (!crewman_out) key_face(w, kExitKey, 0);
  if (crewman_out) key_face(w, kGrenadeKey, 1);
  hatch_state(w);
  // The count in the key's top right corner, clear of its letter in the top left.
  g.text({kTruckKey.left + 86, kTruckKey.top + 8}, eng::number_text(campaign(w).trucks),
         {eng::Font::F1, eng::kYellow, 1, eng::HAlign::Right, eng::VAlign::Top});
}

}  // namespace game
