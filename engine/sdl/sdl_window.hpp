#pragma once
// The game's window as the engine sees it, and what the window's own keys and icon need.
#include <filesystem>

#include "engine/sdl/sdl_handles.hpp"
#include "engine/window.hpp"

namespace eng::sdl {

[[nodiscard]] bool is_fullscreen(SDL_Window* window);
// Fullscreen at the desktop's resolution, so that no display mode changes.
void set_fullscreen(SDL_Window* window, bool on);

// An SVG drawn at `size` x `size` pixels; null (with SDL's error set) when it cannot be read.
[[nodiscard]] SurfacePtr load_svg(const std::filesystem::path& svg, int size);

// The window's icon from the game's own SVG. A missing or bad icon is said once on standard
// error and leaves the platform's default.
void set_window_icon(SDL_Window* window, const std::filesystem::path& svg);

class SdlDraw;
class EventPump;

// The window, with the drawing whose texts it sizes and the controllers it rumbles.
class SdlWindow final : public Window {
 public:
  SdlWindow(SDL_Window* window, SdlDraw& draw, EventPump& pump)
      : window_(window), draw_(draw), pump_(pump) {}
  void set_fullscreen(bool on) override { sdl::set_fullscreen(window_, on); }
  [[nodiscard]] bool fullscreen() const override { return is_fullscreen(window_); }
  void set_text_scale(double scale) override;
  void vibrate(double strength, int milliseconds) override;
#ifdef __EMSCRIPTEN__
  [[nodiscard]] bool exchanges_files() const override { return true; }
  void offer_file(std::string_view name, std::string_view text) override;
  void choose_file() override;
  [[nodiscard]] std::optional<std::string> take_chosen_file() override;
#endif

 private:
  SDL_Window* window_;
  SdlDraw& draw_;
  EventPump& pump_;
};

}  // namespace eng::sdl
