// A bare SDL program that opens the window the game opens (1280 x 720, resizable, the default
// accelerated renderer with vsync, the software one where none starts) and presents a black
// frame for `--frames N` frames (1 by default): what start-up and memory are measured against.
// With `--sprite` each frame also draws one small texture, blended: what the renderer costs a
// program that draws at all (on Mesa's llvmpipe, compiling its first shaders brings in much of
// LLVM). With STEELFRONT_REPORT_FIRST_FRAME set it writes when its first frame was presented,
// as the game does.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
  int frames = 1;
  bool sprite = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) frames = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--sprite") == 0) sprite = true;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        1280, 720, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(
      window, -1,
      SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Texture* texture = nullptr;
  if (sprite) {
    static Uint32 pixels[64 * 64];
    for (Uint32& p : pixels) p = 0x80a0b060;
    texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 64, 64);
    if (!texture || SDL_UpdateTexture(texture, nullptr, pixels, 64 * 4) != 0) {
      std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
      return 1;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  for (int f = 0; f < frames; ++f) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (texture) {
      const SDL_Rect to{f % 1200, 300, 64, 64};
      SDL_RenderCopyEx(renderer, texture, nullptr, &to, f, nullptr, SDL_FLIP_NONE);
    }
    SDL_RenderPresent(renderer);
    if (f == 0 && std::getenv("STEELFRONT_REPORT_FIRST_FRAME")) {
      const auto since = std::chrono::steady_clock::now().time_since_epoch();
      std::fprintf(stderr, "first frame presented at %.6f\n",
                   std::chrono::duration<double>(since).count());
    }
  }
  if (texture) SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
