/*
 * Puts the catalogue's widgets to sleep and wakes them again from one shared list of kinds, so
 * both directions cover the same widgets.
 */
#include "game/overlay/catalogue_cover.hpp"

#include "game/state/kinds.hpp"

namespace game {

namespace {
constexpr GameKind kCatalogueKinds[] = {oBuyBox, o128x64, oRightArrow};
}

void hide_catalogue(eng::World& w) {
  for (GameKind k : kCatalogueKinds) w.deactivate_kind(k);
}

void show_catalogue(eng::World& w) {
  for (GameKind k : kCatalogueKinds) w.for_each(k, [&](eng::Entity& e) { w.activate(e); });
}

}  // namespace game
