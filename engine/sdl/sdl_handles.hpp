/*
 * Ties each SDL handle to its matching release call through one shared deleter, so that a handle
 * going out of scope or being reset frees its object.
 */
#pragma once
// Owning pointers for the SDL objects the presentation keeps.
#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace eng::sdl {

// Overload resolution on the pointer's type picks the release call; unique_ptr skips it for null.
struct SdlDeleter {
  void operator()(SDL_Window* p) const { SDL_DestroyWindow(p); }
  // This also frees the renderer's textures, so every TexturePtr must go first.
  void operator()(SDL_Renderer* p) const { SDL_DestroyRenderer(p); }
  void operator()(SDL_Texture* p) const { SDL_DestroyTexture(p); }
  void operator()(SDL_Surface* p) const { SDL_FreeSurface(p); }
  // Must run before TTF_Quit.
  void operator()(TTF_Font* p) const { TTF_CloseFont(p); }
  void operator()(SDL_GameController* p) const { SDL_GameControllerClose(p); }
};

using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, SdlDeleter>;
using ControllerPtr = std::unique_ptr<SDL_GameController, SdlDeleter>;

}  // namespace eng::sdl
