#pragma once
// A small asset folder for presentation tests: flat-coloured SVG sprites, the fonts, and an
// empty sounds folder, in a fresh temporary directory; and the back-end opened on it.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../../temp_path.hpp"
#include "engine/sprites.hpp"
#include "offscreen.hpp"

namespace test {

inline void write_file(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// A strip of `frames` cells of w x h, each filled with its own colour.
inline std::string strip_svg(int w, int h, std::initializer_list<const char*> colours) {
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                    std::to_string(w * static_cast<int>(colours.size())) + "\" height=\"" +
                    std::to_string(h) + "\">";
  int x = 0;
  for (const char* c : colours) {
    svg += "<rect x=\"" + std::to_string(x) + "\" y=\"0\" width=\"" + std::to_string(w) +
           "\" height=\"" + std::to_string(h) + "\" fill=\"" + c + "\"/>";
    x += w;
  }
  return svg + "</svg>";
}

struct TestAssets {
  std::filesystem::path dir;
  eng::SpriteCatalog sprites;

  explicit TestAssets(const std::string& name) {
    dir = temp_path(name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "sprites");
    std::filesystem::create_directories(dir / "sounds");
    std::filesystem::create_directories(dir / "fonts");
    for (const char* font : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"})
      std::filesystem::copy_file(std::filesystem::path(SF_FONT_DIR) / font, dir / "fonts" / font);
    add("sRed", 32, 32, {16, 16}, {"#ff0000"});
    add("sWhite", 32, 32, {16, 16}, {"#ffffff"});
    add("sBar", 64, 16, {0, 8}, {"#0000ff"});  // pivot at its left end
    add("sTwo", 16, 16, {8, 8}, {"#00ff00", "#ff00ff"});
  }
  ~TestAssets() { std::filesystem::remove_all(dir); }
  TestAssets(const TestAssets&) = delete;
  TestAssets& operator=(const TestAssets&) = delete;

  void add(const std::string& name, int w, int h, eng::Vec2 origin,
           std::initializer_list<const char*> colours) {
    write_file(dir / "sprites" / (name + ".svg"), strip_svg(w, h, colours));
    sprites.add({name,
                 name + ".svg",
                 w,
                 h,
                 static_cast<int>(colours.size()),
                 origin,
                 {-origin.x, -origin.y, w - origin.x, h - origin.y}});
  }
};

inline eng::sdl::Options offscreen_options(const TestAssets& assets, const Setup& setup) {
  return offscreen_options(assets.dir, setup.renderer, setup.width, setup.height);
}

}  // namespace test
