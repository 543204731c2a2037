/*
 * Keeps one render-target texture across frames and rebuilds it when the renderer or the logical
 * size changes, or when the graphics that made it is gone. Draw points rendering at that texture,
 * clears it to transparent and runs the contents. It then restores the previous target and blits
 * the whole texture at the offset. When no texture is available, the contents are drawn straight
 * onto the current target.
 */
#include "screens/layer.h"

namespace brindlow {

Layer::~Layer() { Release(); }

void Layer::Release() const {
  // The texture is destroyed only while its graphics still lives; otherwise the renderer has
  // already freed it.
  if (texture_ != nullptr && !owner_.expired()) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  renderer_ = nullptr;
}

SDL_Texture* Layer::Target(gam::Graphics& graphics) const {
  SDL_Renderer* renderer = graphics.renderer();
  const int width = graphics.config().width;
  const int height = graphics.config().height;
  if (texture_ != nullptr && renderer_ == renderer && width_ == width && height_ == height &&
      !owner_.expired()) {
    return texture_;
  }
  Release();
  if (renderer == nullptr || !SDL_RenderTargetSupported(renderer)) return nullptr;
  // ARGB8888 is the renderers' own order: the software renderer blends it onto
  // the frame about four times faster than RGBA8888 (translucent pixels may
  // round a level or two differently).
  texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width,
                               height);
  if (texture_ == nullptr) return nullptr;
  // Blending lets the cleared transparent areas show what lies beneath.
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  renderer_ = renderer;
  width_ = width;
  height_ = height;
  owner_ = graphics.lifetime();
  return texture_;
}

void Layer::Draw(gam::Graphics& graphics, gam::Graphics::Point offset,
                 const std::function<void(gam::Graphics&)>& contents) const {
  SDL_Texture* texture = Target(graphics);
  SDL_Renderer* renderer = graphics.renderer();
  // The previous target is saved so that it can be put back after the contents are drawn.
  SDL_Texture* previous = texture != nullptr ? SDL_GetRenderTarget(renderer) : nullptr;
  if (texture == nullptr || SDL_SetRenderTarget(renderer, texture) != 0) {
    contents(graphics);
    return;
  }
  // Cleared on every draw, since otherwise the previous frame's pixels would remain.
  graphics.Clear(0x00000000);
  contents(graphics);
  SDL_SetRenderTarget(renderer, previous);

  const gam::Graphics::Rect whole{0, 0, width_, height_};
  gam::Graphics::DrawParams params;
  params.offset = offset;
  graphics.Blit(texture, whole, whole, params);
}

}  // namespace brindlow
