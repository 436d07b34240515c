#include "engine/scene.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/json_fields.hpp"
#include "engine/reals.hpp"

namespace eng {
namespace {

namespace jf = json_fields;

// Large enough for any battlefield, small enough that the broad phase's grid stays small.
constexpr double kMaxSceneSide = 65536;
// Entities may stand outside the scene, but not so far that positions lose their meaning.
constexpr double kMaxPosition = 1e6;

}  // namespace

SceneDef load_scene(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("scenes: cannot read " + file.string());
  try {
    const auto doc = nlohmann::json::parse(in);
    SceneDef s;
    s.file = file.string();
    s.name = jf::text(doc, "", "name");
    s.width = jf::real(doc, "", "width", 1, kMaxSceneSide);
    s.height = jf::real(doc, "", "height", 1, kMaxSceneSide);
    s.view = {0, 0, kGuiWidth, kGuiHeight};
    if (doc.contains("view")) {
      const auto& v = doc.at("view");
      s.view = {jf::real(v, "view", "x", -kMaxPosition, kMaxPosition, 0.0),
                jf::real(v, "view", "y", -kMaxPosition, kMaxPosition, 0.0),
                jf::real(v, "view", "w", 1, kMaxSceneSide, kGuiWidth),
                jf::real(v, "view", "h", 1, kMaxSceneSide, kGuiHeight)};
    }
    // A scene smaller than its view would show what lies outside it, and put what stands at
    // its edges (the battle's start) outside too.
    if (s.width < s.view.w)
      throw jf::FieldError("width " + number_text(s.width) + " is less than the view's " +
                           number_text(s.view.w));
    if (s.height < s.view.h)
      throw jf::FieldError("height " + number_text(s.height) + " is less than the view's " +
                           number_text(s.view.h));
    s.follow = jf::text(doc, "", "follow", "");
    s.background = jf::text(doc, "", "background", "");
    const auto properties = doc.value("properties", nlohmann::json::array());
    if (!properties.is_array()) throw jf::FieldError("properties must be a list");
    for (std::size_t i = 0; i < properties.size(); ++i) {
      if (!properties[i].is_string())
        throw jf::FieldError("properties[" + std::to_string(i) + "] must be text");
      s.properties.push_back(properties[i].get<std::string>());
    }
    const auto placed = doc.value("placed", nlohmann::json::array());
    if (!placed.is_array()) throw jf::FieldError("placed must be a list");
    for (std::size_t i = 0; i < placed.size(); ++i) {
      const std::string where = "placed[" + std::to_string(i) + "]";
      const auto& p = placed[i];
      Placement pl;
      pl.kind = jf::text(p, where, "kind");
      pl.x = jf::real(p, where, "x", -kMaxPosition, kMaxPosition);
      pl.y = jf::real(p, where, "y", -kMaxPosition, kMaxPosition);
      if (p.contains("depth")) pl.depth = jf::real(p, where, "depth", -kMaxPosition, kMaxPosition);
      pl.role = jf::text(p, where, "role", "");
      s.placed.push_back(std::move(pl));
    }
    return s;
  } catch (const std::exception& e) {
    throw std::runtime_error("scenes: " + file.string() + ": " + e.what());
  }
}

}  // namespace eng
