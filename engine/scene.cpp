#include "engine/scene.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace eng {

SceneDef load_scene(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("scenes: cannot read " + file.string());
  try {
    const auto doc = nlohmann::json::parse(in);
    SceneDef s;
    s.name = doc.at("name").get<std::string>();
    s.width = doc.at("width").get<double>();
    s.height = doc.at("height").get<double>();
    s.view = {0, 0, kGuiWidth, kGuiHeight};
    if (doc.contains("view")) {
      const auto& v = doc.at("view");
      s.view = {v.value("x", 0.0), v.value("y", 0.0), v.value("w", kGuiWidth),
                v.value("h", kGuiHeight)};
    }
    s.follow = doc.value("follow", std::string{});
    s.background = doc.value("background", std::string{});
    for (const auto& p : doc.value("placed", nlohmann::json::array())) {
      Placement pl;
      pl.kind = p.at("kind").get<std::string>();
      pl.x = p.at("x").get<double>();
      pl.y = p.at("y").get<double>();
      if (p.contains("depth")) pl.depth = p.at("depth").get<double>();
      s.placed.push_back(std::move(pl));
    }
    return s;
  } catch (const std::exception& e) {
    throw std::runtime_error("scenes: " + file.string() + ": " + e.what());
  }
}

}  // namespace eng
