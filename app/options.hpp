#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace app {

// What the command line asked for.
struct Options {
  bool headless = false;
  bool offscreen = false;
  bool fullscreen = false;
  bool windowed = false;  // this run only, whatever the options file says
  bool mute = false;      // this run only
  bool software = false;
  bool offline = false;  // no stand-in services: nobody signed in, no video
  bool verbose = false;  // the advertising adapter's debug lines on standard error
  std::optional<std::uint64_t> seed;
  std::optional<std::filesystem::path> data_dir;
  std::optional<std::filesystem::path> assets;
  std::optional<std::uint64_t> frames;
  // The GUI's width (960 to 1680), whatever the window's shape: a window opens at that width
  // by 720, and a headless run plays at it (1280 when none is given).
  std::optional<int> view_width;
  std::optional<std::string> scene;
  std::optional<std::filesystem::path> script;
  std::optional<std::filesystem::path> dump;
  std::optional<std::filesystem::path> record;
  std::optional<std::filesystem::path> screenshot;
  std::optional<std::filesystem::path> export_sounds;  // write the sounds there and stop
  std::optional<std::filesystem::path> export_to;      // write the campaign there, then stop
  std::optional<std::filesystem::path> import_from;    // take the campaign from there, then stop
};

// Parses the command line. Returns an exit code when the program should stop at once (after
// --help, --version or an error, which it has printed).
std::optional<int> parse_command_line(int argc, char** argv, Options& out);

}  // namespace app
