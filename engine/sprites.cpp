#include "engine/sprites.hpp"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace eng {
namespace {

// A cell size or a frame count: a whole number from 1 up. Anything else is refused before it
// is turned into an int, where a value out of range would be undefined.
int positive_count(const nlohmann::json& s, const char* key, const std::string& sprite) {
  constexpr double kMost = 1 << 16;
  const auto& v = s.at(key);
  const double n = v.is_number() ? v.get<double>() : 0;
  if (!(n >= 1 && n <= kMost) || n != std::floor(n))
    throw std::runtime_error("sprite " + sprite + ": " + key + " is not a whole number from 1 to " +
                             std::to_string(static_cast<int>(kMost)));
  return static_cast<int>(n);
}

}  // namespace

SpriteCatalog SpriteCatalog::load(const std::filesystem::path& list_file) {
  std::ifstream in(list_file);
  if (!in) throw std::runtime_error("sprites: cannot read the asset list " + list_file.string());
  SpriteCatalog cat;
  try {
    const auto doc = nlohmann::json::parse(in);
    for (const auto& [name, s] : doc.at("sprites").items()) {
      SpriteInfo info;
      info.name = name;
      info.file = s.value("file", name + ".svg");
      info.cell_w = positive_count(s, "w", name);
      info.cell_h = positive_count(s, "h", name);
      info.frames = s.contains("frames") ? positive_count(s, "frames", name) : 1;
      info.origin = {s.value("ox", info.cell_w / 2.0), s.value("oy", info.cell_h / 2.0)};
      if (s.contains("mask")) {
        const auto& m = s.at("mask");
        info.mask = {m.at(0).get<double>() - info.origin.x, m.at(1).get<double>() - info.origin.y,
                     m.at(2).get<double>() - info.origin.x, m.at(3).get<double>() - info.origin.y};
      } else {
        info.mask = {-info.origin.x, -info.origin.y, info.cell_w - info.origin.x,
                     info.cell_h - info.origin.y};
      }
      cat.add(std::move(info));
    }
  } catch (const std::exception& e) {
    throw std::runtime_error("sprites: " + list_file.string() + ": " + e.what());
  }
  return cat;
}

SpriteId SpriteCatalog::add(SpriteInfo info) {
  auto it = by_name_.find(info.name);
  if (it != by_name_.end()) {
    sprites_[it->second] = std::move(info);
    return it->second;
  }
  const SpriteId id = static_cast<SpriteId>(sprites_.size());
  by_name_.emplace(info.name, id);
  sprites_.push_back(std::move(info));
  return id;
}

std::optional<SpriteId> SpriteCatalog::find(std::string_view name) const {
  auto it = by_name_.find(std::string(name));
  if (it == by_name_.end()) return std::nullopt;
  return it->second;
}

SpriteId SpriteCatalog::id(std::string_view name) const {
  auto s = find(name);
  if (!s) throw std::logic_error("sprites: no sprite named " + std::string(name));
  return *s;
}

}  // namespace eng
