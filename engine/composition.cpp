#include "engine/composition.h"

namespace gam::internal {

SDL_Texture* BeginComposition(Graphics& graphics, SDL_Texture** previous) {
  SDL_Renderer* renderer = graphics.renderer();
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET,
                        graphics.config().width, graphics.config().height);
  if (texture == nullptr) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  *previous = SDL_GetRenderTarget(renderer);
  if (SDL_SetRenderTarget(renderer, texture) != 0) {
    SDL_DestroyTexture(texture);
    SDL_SetRenderTarget(renderer, *previous);
    return nullptr;
  }
  graphics.Clear(0);
  return texture;
}

void EndComposition(Graphics& graphics, SDL_Texture* previous) {
  SDL_SetRenderTarget(graphics.renderer(), previous);
}

}  // namespace gam::internal
