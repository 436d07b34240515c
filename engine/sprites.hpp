#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/geometry.hpp"

namespace eng {

using SpriteId = int;
inline constexpr SpriteId kNoSprite = -1;

// One sprite of the asset list: a horizontal strip of `frames` equal cells.
struct SpriteInfo {
  std::string name;
  std::string file;  // relative to the sprites folder
  int cell_w = 0, cell_h = 0;
  int frames = 1;
  Vec2 origin;  // pivot inside a cell
  Rect mask;    // collision box relative to the origin
  // How far the cell reaches ahead of the pivot along +x: where a gun drawn along +x ends.
  [[nodiscard]] double reach_ahead() const { return cell_w - origin.x; }
};

// The asset list (assets/sprites.json): cell size, frame count, origin and mask per sprite.
// Headless runs need it too, since collision shapes and frame counts are game rules.
class SpriteCatalog {
 public:
  // Reads the list; a missing or malformed list throws std::runtime_error naming the file.
  static SpriteCatalog load(const std::filesystem::path& list_file);

  // Adds or replaces a sprite (tests build small catalogues this way).
  SpriteId add(SpriteInfo info);

  [[nodiscard]] std::optional<SpriteId> find(std::string_view name) const;
  // Contract: the sprite exists.
  [[nodiscard]] SpriteId id(std::string_view name) const;
  [[nodiscard]] const SpriteInfo& info(SpriteId id) const { return sprites_.at(id); }
  [[nodiscard]] int size() const { return static_cast<int>(sprites_.size()); }

 private:
  std::vector<SpriteInfo> sprites_;
  std::unordered_map<std::string, SpriteId> by_name_;
};

}  // namespace eng
