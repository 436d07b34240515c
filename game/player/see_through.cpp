#include "game/player/see_through.hpp"

#include <cmath>

#include "game/state/kinds.hpp"
#include "game/ui/inked_line.hpp"

namespace game {
namespace {

using eng::Entity;
using eng::World;
using namespace eng::literals;

// A tree's canopy reaches this far from its trunk at scale 1 (its picture is 96 across); trees
// stand at that scale or below.
constexpr double kCanopyRadius = 44;
// Faint enough that the canopy still reads as over the tank.
constexpr double kSilhouetteAlpha = 0.45;
constexpr eng::Color kSilhouette{235, 245, 220};

// Whether a tree standing in view and drawn over `e` covers some of `e` (`reach`: how far `e`
// reaches from its position).
bool under_canopy(World& w, const Entity& e, double reach) {
  bool covered = false;
  // Only the trees whose trunk stands within a whole canopy's reach can cover it.
  const double most = kCanopyRadius + reach;
  const eng::Rect around{e.x() - most, e.y() - most, e.x() + most, e.y() + most};
  w.for_each_inside(oTree, around, [&](Entity& tree) {
    if (covered || !tree.visible || tree.depth >= e.depth) return;
    const double r = kCanopyRadius * std::abs(tree.xscale()) + reach;
    const double dx = tree.x() - e.x(), dy = tree.y() - e.y();
    covered = dx * dx + dy * dy < r * r;
  });
  return covered;
}

void silhouette(World& w, const Entity& e) {
  if (e.sprite() == eng::kNoSprite) return;
  w.canvas().sprite({e.sprite(), e.frame, e.pos(), e.xscale(), e.yscale(), e.angle(), kSilhouette,
                     kSilhouetteAlpha});
}

}  // namespace

void draw_hull_through_canopy(World& w, const Entity& hull) {
  if (!under_canopy(w, hull, 24)) return;
  silhouette(w, hull);
  w.for_each(oTurret1, [&](Entity& turret) {
    if (turret.active()) silhouette(w, turret);
  });
}

void draw_crewman_marker(World& w, const Entity& crewman) {
  if (under_canopy(w, crewman, 8)) silhouette(w, crewman);
  // A small yellow chevron over his head, pointing down at him.
  const eng::Vec2 tip{crewman.x(), crewman.y() - 16};
  eng::Canvas& g = w.canvas();
  inked_line(g, {tip.x - 10, tip.y - 11}, tip, 4, eng::kYellow);
  inked_line(g, {tip.x + 10, tip.y - 11}, tip, 4, eng::kYellow);
}

}  // namespace game
