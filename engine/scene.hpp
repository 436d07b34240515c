#pragma once
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw.hpp"

namespace eng {

// An entity a scene holds when it starts.
// `role` names what it is for among its kind's entities (Kind::roles), empty for none.
struct Placement {
  std::string kind;
  double x = 0, y = 0;
  std::optional<double> depth;
  std::string role = {};
};

// A scene: its size, camera view and placed entities. The view follows the first entity of
// `follow` when set, centred on it and kept inside the scene. A `background` sprite, when
// named, is tiled over the whole scene under everything.
struct SceneDef {
  std::string name;
  double width = 1280, height = 720;
  View view;
  std::string follow;
  std::vector<Placement> placed;
  std::string background = {};
  std::string file = {};  // where it was read from, for the messages about it
  // Names the game gives a meaning of its own ("battlefield"), asked for instead of the name.
  std::vector<std::string> properties = {};

  [[nodiscard]] bool has(std::string_view property) const {
    return std::find(properties.begin(), properties.end(), property) != properties.end();
  }
};

// Reads a scene file (JSON: name, width, height, view, follow, background, properties, placed, each
// placed entry with kind, x, y and optionally depth and role). A missing or malformed file throws
// std::runtime_error naming it.
SceneDef load_scene(const std::filesystem::path& file);

}  // namespace eng
