#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/graphics.h"

namespace brindlow::test {

// A w by h logical screen drawn by SDL's software renderer into a hidden
// 256 by 224 window, so that every pixel drawn can be read back and no GPU is
// needed; `scale` sizes the window should the game ever leave fullscreen.
// Null, with SDL's error kept, when the window or the renderer cannot be made.
inline std::unique_ptr<gam::Graphics> SoftwareGraphics(int w, int h, int scale = 1) {
  SDL_Window* window = SDL_CreateWindow("test", 0, 0, 256, 224, SDL_WINDOW_HIDDEN);
  if (window == nullptr) return nullptr;
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (renderer == nullptr) {
    const std::string error = SDL_GetError();
    SDL_DestroyWindow(window);
    SDL_SetError("%s", error.c_str());
    return nullptr;
  }
  gam::Graphics::Config config;
  config.fullscreen = false;
  config.scale = scale;
  config.width = w;
  config.height = h;
  return std::make_unique<gam::Graphics>(config, window, renderer);
}

}  // namespace brindlow::test
