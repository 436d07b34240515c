#pragma once
#include "engine/world.hpp"

namespace game {

// Kinds that other rules already name but whose own rules are still to come: they exist, with
// no rules of their own, so that what names them works today.
void register_pending_kinds(eng::World& w);

}  // namespace game
