/*
 * Puts each drop in armor down to the nearest enemy shot that has just vanished beside the hull,
 * by setting the present frame against a table of shots built up over the frames before.
 */
#include "tools/bot/damage_log.hpp"

#include <cmath>

#include "game/state/kinds.hpp"

namespace bot {

void DamageLog::watch(eng::World& world, double armor) {
  const std::uint64_t now = world.frame();
  const eng::Rect view = world.view().rect();
  world.for_each(game::oEnemyShots, [&](eng::Entity& e) {
    auto [it, fresh] = shots_.try_emplace(e.serial());
    if (fresh) {
      it->second.kind = std::string(world.kind_name(e.kind()));
      it->second.from_off_screen = !view.contains(e.pos());
    }
    it->second.last = e.pos();
    it->second.seen = now;
  });
  const eng::Entity* hull = world.first(game::oTank1);
  // armor_ starts at -1, so the first call just sets the level to compare with.
  if (armor_ >= 0 && armor < armor_ && hull) {
    // The shot that was beside the hull and is gone, or a grenade's burst still on it.
    const Shot* culprit = nullptr;
    double nearest = 1e9;
    for (const auto& [id, s] : shots_) {
      const double d = std::hypot(s.last.x - hull->x(), s.last.y - hull->y());
      // For a loss at frame 100, a shot last seen at 99 fits; one still flying reads 100 and is
      // passed over.
      if ((s.seen + 1 == now || s.kind == "oGrenadeExplode") && d < nearest && d < 80) {
        nearest = d;
        culprit = &s;
      }
    }
    DamageTaken& t = by_kind_[culprit ? culprit->kind : "unknown"];
    t.armor += armor_ - armor;
    t.hits += 1;
    if (culprit && culprit->from_off_screen) t.from_off_screen += armor_ - armor;
  }
  armor_ = armor;
  std::erase_if(shots_, [&](const auto& kv) { return kv.second.seen + 2 < now; });
}

}  // namespace bot
