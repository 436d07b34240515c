/*
 * Follows the bot's shells frame by frame and counts what each one ended on. watch keys them by
 * entity serial and notes their latest position; a shell absent from the current frame goes to
 * end_of, which looks for a target around that position.
 */
#include "tools/bot/shot_log.hpp"

#include <utility>

#include "game/state/kinds.hpp"

namespace bot {

std::string ShotLog::end_of(eng::World& world, const Shell& s) const {
  // Where the shell would have been a frame on: inside what stopped it.
  const std::pair<game::GameKind, const char*> stoppers[] = {
      {game::oEnemies, "enemy"},    {game::oWeaponStatics, "enemy"}, {game::oTree, "tree"},
      {game::oStatics, "building"}, {game::oBuildBlock, "building"}, {game::oHedgehog, "obstacle"}};
  // The order decides when boxes overlap: an enemy beside a tree counts as "enemy".
  for (const auto& [kind, name] : stoppers) {
    bool met = false;
    world.for_each(kind, [&](eng::Entity& e) {
      if (met || !e.active()) return;
      eng::Rect box = e.box();
      box = {box.left - 10, box.top - 10, box.right + 10, box.bottom + 10};
      met = box.contains(s.last);
    });
    if (met) return name;
  }
  return "nothing";
}

void ShotLog::watch(eng::World& world) {
  const std::uint64_t now = world.frame();
  for (game::GameKind k : {game::oTurretBullet1, game::oTurretBullet2, game::oTurretBullet3}) {
    world.for_each(k, [&](eng::Entity& e) {
      auto [it, fresh] = shells_.try_emplace(e.serial());
      if (fresh) it->second.first_seen = now;
      it->second.last = e.pos();
      it->second.seen = now;
    });
  }
  // A shell seen this frame carries the current number; an older one means it is gone, so it is
  // counted once and erased.
  for (auto it = shells_.begin(); it != shells_.end();) {
    if (it->second.seen == now) {
      ++it;
      continue;
    }
    ++ends_[end_of(world, it->second)];
    it = shells_.erase(it);
  }
}

}  // namespace bot
