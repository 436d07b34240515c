#pragma once
// The SDL2 presentation: window, renderer, sprites, text, sound and input. No SDL type
// appears here, so the game and the app never see SDL.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/input.hpp"
#include "engine/sound_clip.hpp"
#include "engine/sprites.hpp"
#include "engine/world.hpp"

namespace eng::sdl {

struct Options {
  std::filesystem::path assets;  // holds sprites/, fonts/ and sounds/
  bool fullscreen = false;
  bool offscreen = false;  // SDL's offscreen video driver even where a display could open
  bool silent = false;     // no sound device at all
  std::string renderer;    // "" for the default accelerated renderer, "software"
  int width = 1280, height = 720;
};

class SdlPlatform {
 public:
  // Opens the window, renderer and sound; rasterises every sprite of the catalogue and loads the
  // fonts; takes the synthesised sounds, with files under assets/sounds/ in their place where
  // they exist. Throws std::runtime_error with one clear line (naming the file of a bad asset).
  SdlPlatform(const Options& options, const SpriteCatalog& sprites,
              std::vector<SoundClip> sounds);
  ~SdlPlatform();
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // The back-ends for a World.
  [[nodiscard]] Platform platform();
  // Feeds the pending window, keyboard, mouse, touch and controller events into `input`.
  // False once the window has been closed.
  [[nodiscard]] bool pump(Input& input);
  // Writes the last presented frame as a PNG of the GUI size. False on failure.
  [[nodiscard]] bool screenshot(const std::filesystem::path& png);
  // Whether the frames are drawn offscreen: asked for, or no video driver could start.
  [[nodiscard]] bool offscreen() const;
  // Seconds on a monotonic clock, and a sleep that does not busy-wait.
  [[nodiscard]] double now() const;
  void sleep(double seconds) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng::sdl
