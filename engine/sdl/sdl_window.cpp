#include "engine/sdl/sdl_window.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/sdl/event_pump.hpp"
#include "engine/sdl/sdl_draw.hpp"
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace eng::sdl {

bool is_fullscreen(SDL_Window* window) {
  // The desktop flag contains the plain fullscreen bit, so either kind counts.
  return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void set_fullscreen(SDL_Window* window, bool on) {
  if (is_fullscreen(window) == on) return;
  if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    std::fprintf(stderr, "video: cannot %s fullscreen: %s\n", on ? "go" : "leave", SDL_GetError());
}

SurfacePtr load_svg(const std::filesystem::path& svg, int size) {
  SDL_RWops* file = SDL_RWFromFile(svg.string().c_str(), "rb");
  if (!file) return nullptr;
  SurfacePtr image(IMG_LoadSizedSVG_RW(file, size, size));
  // The SVG loader leaves the stream open, so it is closed here whether or not an image came back.
  SDL_RWclose(file);
  return image;
}

void set_window_icon(SDL_Window* window, const std::filesystem::path& svg) {
  // Large enough for any taskbar; the desktop scales it down.
  constexpr int kIconPx = 128;
  const SurfacePtr icon = load_svg(svg, kIconPx);
  if (!icon) {
    std::fprintf(stderr, "video: no window icon (%s: %s)\n", svg.string().c_str(), SDL_GetError());
    return;
  }
  SDL_SetWindowIcon(window, icon.get());
}

#ifdef __EMSCRIPTEN__
// The body is JavaScript, which clang-format would take for C++.
// clang-format off
EM_JS(void, vibrate_phone, (int milliseconds), {
  if (navigator.vibrate) navigator.vibrate(milliseconds);
});

// A download of the bytes as a file of that name.
EM_JS(void, offer_download, (const char* name, const char* bytes, int size), {
  const blob = new Blob([HEAPU8.slice(bytes, bytes + size)], {type: 'application/json'});
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = UTF8ToString(name);
  document.body.appendChild(link);
  link.click();
  setTimeout(() => { URL.revokeObjectURL(link.href); link.remove(); }, 1000);
});

// The browser's file chooser; the chosen file's text lands in the page's memory file system,
// where the game takes it at its next frame.
EM_JS(void, open_file_chooser, (const char* landing), {
  const path = UTF8ToString(landing);
  const input = document.createElement('input');
  input.type = 'file';
  input.accept = '.json,application/json';
  input.onchange = () => {
    const file = input.files && input.files[0];
    if (!file) return;
    file.arrayBuffer().then((data) => FS.writeFile(path, new Uint8Array(data)));
  };
  input.click();
});
// clang-format on

namespace {
constexpr const char* kChosenFile = "/tmp/steelfront-chosen-file";
}

void SdlWindow::offer_file(std::string_view name, std::string_view text) {
  const std::string file_name(name);
  offer_download(file_name.c_str(), text.data(), static_cast<int>(text.size()));
}

void SdlWindow::choose_file() {
  std::remove(kChosenFile);
  open_file_chooser(kChosenFile);
}

std::optional<std::string> SdlWindow::take_chosen_file() {
  std::FILE* f = std::fopen(kChosenFile, "rb");
  if (!f) return std::nullopt;
  std::string text;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
  std::fclose(f);
  std::remove(kChosenFile);
  return text;
}
#endif

void SdlWindow::set_text_scale(double scale) { draw_.set_text_scale(scale); }

void SdlWindow::vibrate(double strength, int milliseconds) {
  pump_.rumble(strength, milliseconds);
#ifdef __EMSCRIPTEN__
  // A phone's browser vibrates for a time; it has no strength of its own, so a weak one is
  // shorter.
  const int ms = static_cast<int>(milliseconds * std::clamp(strength, 0.0, 1.0));
  vibrate_phone(ms);
#endif
}

}  // namespace eng::sdl
