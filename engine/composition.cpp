#include "engine/composition.h"

#include <algorithm>

namespace gam::internal {

SDL_Texture* BeginComposition(Graphics& graphics, SDL_Texture** previous) {
  SDL_Renderer* renderer = graphics.renderer();
  // ARGB8888, the renderers' own order, takes the software renderer's fast
  // blending path, several times faster than RGBA8888 (translucent pixels may
  // round a level or two differently).
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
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

Graphics::Rect ComposedPart(SDL_Texture* texture, Graphics::Rect box) {
  int width = 0;
  int height = 0;
  if (texture == nullptr || SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0) {
    return box;
  }
  const int left = std::max(box.x, 0);
  const int top = std::max(box.y, 0);
  const int right = std::min(box.x + box.w, width);
  const int bottom = std::min(box.y + box.h, height);
  if (right <= left || bottom <= top) return {box.x, box.y, 0, 0};
  return {left, top, right - left, bottom - top};
}

}  // namespace gam::internal
