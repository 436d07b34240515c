#pragma once
// The SDL2 presentation: window, renderer, sprites, text, sound and input. No SDL type
// appears here, so the game and the app never see SDL.
#include <filesystem>
#include <functional>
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
  // The player's own folder, whose controller mappings come after the assets' (empty: none).
  std::filesystem::path data_dir;
  bool fullscreen = false;
  bool offscreen = false;     // SDL's offscreen video driver even where a display could open
  bool silent = false;        // no sound device at all
  bool sounds_later = false;  // the sounds come through add_sounds, after the first frame
  // Sprites are rasterised when first drawn or through prepare_sprite, not all at the start.
  bool sprites_later = false;
  std::string renderer;                // "" for the default accelerated renderer, "software"
  std::filesystem::path sprite_cache;  // where rasterised sprites are kept; empty: nowhere
  int width = 1280, height = 720;
  // The GUI takes the width that fills the window as it changes shape; otherwise it keeps the
  // width the game's input gives it (a replay's, or one asked for), letterboxed.
  bool gui_follows_window = true;
};

class SdlPlatform {
 public:
  // Opens the window, renderer and sound; reads and checks every sprite of the catalogue and
  // rasterises it (unless the options leave that for later) and loads the fonts; takes the
  // synthesised sounds, with files under assets/sounds/ in their place where they exist.
  // Throws std::runtime_error with one clear line (naming the file of a bad asset).
  SdlPlatform(const Options& options, const SpriteCatalog& sprites, std::vector<SoundClip> sounds);
  ~SdlPlatform();
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // The back-ends for a World.
  [[nodiscard]] Platform platform();
  // Feeds the pending window, keyboard, mouse, touch and controller events into `input`.
  // False once the window has been closed. Puts in the sounds of make_sounds once made.
  [[nodiscard]] bool pump(Input& input);
  // Writes the last presented frame as a PNG of the GUI size. False on failure, with why (when
  // given) as SDL said it.
  [[nodiscard]] bool screenshot(const std::filesystem::path& png, std::string* why = nullptr);
  // Whether the frames are drawn offscreen: asked for, or no video driver could start.
  [[nodiscard]] bool offscreen() const;
  // The sounds, when the options said they come later (files under assets/sounds/ in their
  // place as at the start); the loops the game asked for meanwhile start now.
  void add_sounds(std::vector<SoundClip> sounds);
  // The sounds, made by `make` on a thread of its own while the game starts (no sound is
  // needed before the first frame), then put in as add_sounds does by the first pump after.
  void make_sounds(std::function<std::vector<SoundClip>()> make);
  // Rasterises one more of the sprites the options left for later; false once none is left.
  // Throws std::runtime_error naming a drawing that does not rasterise.
  bool prepare_sprite();
  // Seconds on a monotonic clock, and a sleep that does not busy-wait.
  [[nodiscard]] double now() const;
  void sleep(double seconds) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng::sdl
