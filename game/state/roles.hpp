#pragma once
#include <optional>

#include "engine/entity.hpp"

namespace game {

// What a placed button or card is for is named in its scene entry ("role", one of its kind's
// roles) and read once when it is made: the handlers branch on it, never on where the entity
// stands, so that moving a button in a scene file does not change what it does.

// The role an entity was made with, as the enum listing its kind's roles in their order; none
// when it was made without one.
template <class Role>
std::optional<Role> role_of(const eng::Entity& e) {
  if (e.role() == eng::kNoRole) return std::nullopt;
  return static_cast<Role>(e.role());
}

// The role's index to make an entity with.
template <class Role>
eng::RoleId role_id(Role r) {
  return static_cast<eng::RoleId>(r);
}

}  // namespace game
