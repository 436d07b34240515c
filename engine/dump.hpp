#pragma once
#include <nlohmann/json.hpp>

#include "engine/world.hpp"

namespace eng {

// The world as the command line's --dump writes it: scene, frame and every live entity in
// creation order with its built-in fields and the own fields its kind shows.
nlohmann::json dump_world(World& world);

}  // namespace eng
