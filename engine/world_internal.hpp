#pragma once
// Private parts of the world shared by its source files.
#include <array>
#include <vector>

#include "engine/world.hpp"

namespace eng {

// A kind as the runtime uses it: the definition with inheritance from its groups resolved.
// Its handlers are its own, or else its group's.
struct World::KindInfo : KindHandlers {
  Kind def;
  KindId id = kNoKind;
  KindId parent = kNoKind;
  std::vector<KindId> lineage;  // itself, then its group, the group's group ...
  SpriteId sprite = kNoSprite;
  std::vector<FieldDecl> fields;
  std::vector<std::pair<KindId, ContactHandler>> contacts;
  // By contact rule, with the shortcuts: the entities of the kind that touch an active member
  // of the other kind, found from the other kind's side where it has far fewer members, as
  // they stood in `frame` while nothing moved, turned, changed or woke (`epoch`).
  struct Touching {
    std::uint64_t frame = ~std::uint64_t{0}, epoch = 0;
    bool known = false;                // false: the rule is asked of every entity of the kind
    std::vector<std::uint32_t> slots;  // sorted
  };
  std::vector<Touching> touching;
  std::uint32_t phases = 0;  // bit per phase whose list it joins
  bool ground = false;       // drawn into the ground layer
  GroundShadow shadow;       // cast into the ground layer
  double shadow_reach = 0;
  // Whether its entities have a part in the ground layer.
  [[nodiscard]] bool on_ground() const { return ground || shadow; }
  bool runs_under_overlays = false;
  bool resolved = false;
  bool defined = true;  // false while only reserved

  explicit KindInfo(Kind k) : def(std::move(k)) {}
};

// Entities (by slot) that take part in one phase, in creation order. Entities that join while
// the phase runs wait in `pending` so that the running loop's indices stay valid.
struct World::PhaseList {
  std::vector<std::uint32_t> slots;
  std::vector<std::uint32_t> pending;
};

// Inline: every phase loop asks it of every entity.
inline bool World::qualifies(const Entity& e, int phase) const {
  if (phase == kMotion) {
    if (e.speed_ != 0) return true;
    if (e.frame_speed_ == 0 || e.sprite_ == kNoSprite) return false;
    return platform_.sprites->info(e.sprite_).frames > 1;
  }
  return (kinds_[e.kind_].phases >> phase) & 1u;
}

inline bool World::held_still(const Entity& e) const {
  return e.serial_ < paused_before_ && !kinds_[e.kind_].runs_under_overlays;
}

// Runs fn(entity) for every active entity of the phase's list that existed when it began and
// is not paused under an overlay (one may open or close during the phase). Only the logic
// phases come through here: the draws draw paused entities too.
template <class Fn>
void World::for_phase(int phase, Fn&& fn) {
  ++phase_depth_;
  auto& list = lists_[phase].slots;
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (!awake_[list[i]]) continue;
    Entity& e = ent(list[i]);
    if (!e.alive_ || !e.active_ || !qualifies(e, phase) || held_still(e)) continue;
    fn(e);
  }
  --phase_depth_;
  if (phase_depth_ == 0) merge_pending();
}

}  // namespace eng
