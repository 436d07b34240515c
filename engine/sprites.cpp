/*
 * Reads the sprite list from JSON into a vector, with a map from name to index; that index is the
 * SpriteId. load() checks each entry's fields against the limits, works out its origin and mask
 * and passes it to add(). Ids stay valid because entries are replaced in place or appended, never
 * removed.
 */
#include "engine/sprites.hpp"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/json_fields.hpp"

namespace eng {
namespace {

// Bounds that keep every strip a texture a graphics card takes.
constexpr int kMaxCellSide = 4096;
constexpr int kMaxFrames = 256;
constexpr int kMaxStripWidth = 16384;

}  // namespace

SpriteCatalog SpriteCatalog::load(const std::filesystem::path& list_file) {
  std::ifstream in(list_file);
  if (!in) throw std::runtime_error("sprites: cannot read the asset list " + list_file.string());
  SpriteCatalog cat;
  try {
    const auto doc = nlohmann::json::parse(in);
    const auto& sprites = doc.at("sprites");
    if (!sprites.is_object()) throw json_fields::FieldError("sprites must be an object");
    for (const auto& [name, s] : sprites.items()) {
      namespace jf = json_fields;
      const std::string where = "sprites." + name;
      SpriteInfo info;
      info.name = name;
      info.file = jf::text(s, where, "file", name + ".svg");
      info.cell_w = jf::whole(s, where, "w", 1, kMaxCellSide);
      info.cell_h = jf::whole(s, where, "h", 1, kMaxCellSide);
      info.frames = jf::whole(s, where, "frames", 1, kMaxFrames, 1);
      // Both factors are already bounded, so the product is at most 4096 * 256 = 1048576 and fits
      // an int. A cell 512 wide may have 32 frames but not 33.
      if (info.cell_w * info.frames > kMaxStripWidth)
        throw jf::FieldError(where + " is " + std::to_string(info.cell_w * info.frames) +
                             " wide with its frames, more than " + std::to_string(kMaxStripWidth));
      // Without ox and oy the pivot is the middle of the cell: a width of 65 gives 32.5.
      info.origin = {jf::real(s, where, "ox", -kMaxCellSide, kMaxCellSide, info.cell_w / 2.0),
                     jf::real(s, where, "oy", -kMaxCellSide, kMaxCellSide, info.cell_h / 2.0)};
      if (s.contains("mask")) {
        const auto& m = s.at("mask");
        if (!m.is_array() || m.size() != 4)
          throw jf::FieldError(where + ".mask must be a list of 4 numbers");
        double box[4];
        for (std::size_t i = 0; i < 4; ++i) {
          // A value that is not a number becomes NAN, so the finite check below rejects it too.
          const double v = m[i].is_number() ? m[i].get<double>() : NAN;
          if (!std::isfinite(v) || std::abs(v) > kMaxCellSide)
            throw jf::FieldError(where + ".mask must be a list of 4 numbers");
          box[i] = v;
        }
        // The list gives two corners in cell coordinates, moved here to be relative to the pivot:
        // with the origin at (32, 20), the list 10, 0, 54, 40 becomes -22, -20, 22, 20.
        info.mask = {box[0] - info.origin.x, box[1] - info.origin.y, box[2] - info.origin.x,
                     box[3] - info.origin.y};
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
    // The id stays the same, so ids handed out earlier now refer to the new data.
    sprites_[it->second] = std::move(info);
    return it->second;
  }
  const SpriteId id = static_cast<SpriteId>(sprites_.size());
  // The name is copied into the map before info is moved from.
  by_name_.emplace(info.name, id);
  sprites_.push_back(std::move(info));
  return id;
}

std::optional<SpriteId> SpriteCatalog::find(std::string_view name) const {
  auto it = by_name_.find(name);
  if (it == by_name_.end()) return std::nullopt;
  return it->second;
}

SpriteId SpriteCatalog::id(std::string_view name) const {
  auto s = find(name);
  if (!s) throw std::logic_error("sprites: no sprite named " + std::string(name));
  return *s;
}

}  // namespace eng
