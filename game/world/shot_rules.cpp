/*
 * Ends projectiles that leave the scene or meet a structure, and makes the smoke and fire of
 * firing and stopping.
 */
#include "game/world/shot_rules.hpp"

namespace game {

using namespace eng::literals;

void remove_self(eng::World& w, eng::Entity& e) { w.remove(e); }

void leave_scene(eng::World& w, eng::Entity& e) {
  const eng::Rect& b = e.box();
  // The strict comparisons keep a box that still touches an edge: with its right side at 0 it
  // stays, at -1 it goes.
  if (b.right < 0 || b.bottom < 0 || b.left > w.scene_width() || b.top > w.scene_height())
    w.remove(e);
}

void stop_in_smoke(eng::World& w, eng::Entity& shot) {
  w.effects().burst(eng::EffectKind::Smoke, eng::EffectSize::Medium, shot.pos(), eng::kDarkGrey);
  w.remove(shot);
}

eng::ContactHandler structure_rule(AtStructure stop) {
  return [stop](eng::World& w, eng::Entity& self, eng::Entity& structure) {
    // Returning early lets the shot fly on over a wreck.
    if (stop == AtStructure::Standing && structure.num("hp"_f) <= 0) return;
    stop_in_smoke(w, self);
  };
}

void muzzle_flash(eng::World& w, eng::Vec2 at) {
  w.effects().burst(eng::EffectKind::Smoke, eng::EffectSize::Small, at, eng::kDarkGrey);
  w.effects().burst(eng::EffectKind::Explosion, eng::EffectSize::Small, at, eng::kOrange);
}

}  // namespace game
