/*
 * Switches the renderer to a reused off-screen target, switches it back afterwards, and clips a
 * box to that target so only composed pixels are copied.
 */
#include "engine/composition.h"

#include <algorithm>

namespace gam::internal {

SDL_Texture* BeginComposition(Graphics& graphics, Graphics::Rect box, SDL_Texture** previous) {
  SDL_Renderer* renderer = graphics.renderer();
  SDL_Texture* texture = graphics.TakeCompositionTarget();
  if (texture == nullptr) return nullptr;
  *previous = SDL_GetRenderTarget(renderer);
  // On failure the texture goes back and the old target is reselected.
  if (SDL_SetRenderTarget(renderer, texture) != 0) {
    graphics.ReleaseTexture(texture);
    SDL_SetRenderTarget(renderer, *previous);
    return nullptr;
  }
  // Only the box is ever copied out, so only the box needs to start clear; a
  // reused target may still hold an earlier composition elsewhere.
  const Graphics::Rect part = ComposedPart(texture, box);
  const SDL_Rect clear = {part.x, part.y, part.w, part.h};
  // Blending is off so transparent black replaces the old pixels rather than blending over them,
  // which would leave them unchanged; the caller's mode is then restored.
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetRenderDrawBlendMode(renderer, &mode);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderFillRect(renderer, &clear);
  SDL_SetRenderDrawBlendMode(renderer, mode);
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
  // On a 256 x 224 texture, box {-10, 200, 40, 40} clips to {0, 200, 30, 24}.
  const int left = std::max(box.x, 0);
  const int top = std::max(box.y, 0);
  const int right = std::min(box.x + box.w, width);
  const int bottom = std::min(box.y + box.h, height);
  if (right <= left || bottom <= top) return {box.x, box.y, 0, 0};
  return {left, top, right - left, bottom - top};
}

}  // namespace gam::internal
