/*
 * Supplies the shared base of the screens that lie over the game: kind builders that pause what is
 * under them and bind the closing keys, plus a few drawing helpers. The builders return the kind
 * by value, so each screen goes on to chain its own handlers to it. The helpers keep no state and
 * draw straight to the canvas, so the order of calls decides what covers what.
 */
#include "game/services/overlay_screen.hpp"

#include <utility>

#include "game/state/controls.hpp"

namespace game {

eng::Kind overlay_kind(GameKind name, eng::Handler then) {
  eng::Kind k(name);
  // The overlay is opened before `then` runs, so a screen's own creation code finds it already in
  // place. `then` is optional and is tested before the call.
  k.depth(kOverlayDepth).on_create([then](eng::World& w, eng::Entity& e) {
    w.open_overlay(e);
    if (then) then(w, e);
  });
  return k;
}

eng::Kind overlay_screen_kind(GameKind name, eng::Handler close, eng::Handler then) {
  eng::Kind k = overlay_kind(name, std::move(then));
  for (int code : {eng::key::Esc, eng::key::Backspace}) k.on_key_pressed(code, close);
  return k;
}

void draw_close_cross(eng::Canvas& g, eng::Vec2 c, double r) {
  g.circle(c, r, eng::kBlack, 0.8, false);
  g.circle(c, r, eng::kSilver, 1, true);
  const double d = r * 0.45;
  g.line({c.x - d, c.y - d}, {c.x + d, c.y + d}, 3, eng::kWhite, 1);
  g.line({c.x - d, c.y + d}, {c.x + d, c.y - d}, 3, eng::kWhite, 1);
}

// A little more than the drawn circle: a fingertip is wider than the cross.
bool on_close_cross(eng::Vec2 tap, eng::Vec2 c, double r) {
  // The edge counts as a hit: a cross of radius 18 takes taps up to 30 units from its centre.
  return eng::point_distance(tap, c) <= r + 12;
}

void dim_screen(eng::Canvas& g, double alpha) {
  // Over the widest screen: each screen shows its own part of it.
  g.rect(eng::gui_screen(eng::kGuiMaxWidth), eng::kBlack, alpha, false);
}

void draw_text_button(eng::Canvas& g, const eng::Rect& r, std::string_view label, eng::Color ink,
                      eng::Font font) {
  g.round_rect(r, 8, eng::kDarkGrey, 0.9, false);
  g.round_rect(r, 8, eng::kSilver, 1, true);
  g.text({(r.left + r.right) / 2, (r.top + r.bottom) / 2}, label, eng::centred(font, ink));
}

}  // namespace game
