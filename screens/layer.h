#ifndef SCREENS_LAYER_H_
#define SCREENS_LAYER_H_

#include <SDL.h>

#include <functional>
#include <memory>

#include "engine/graphics.h"

namespace brindlow {

// The part of a screen that moves as one picture: drawn into a transparent
// render-target texture of the logical screen size, then blitted at an
// offset. The texture is made on first use and kept for the screen's life.
// Where render targets are missing or the texture cannot be made, the layer
// is drawn straight onto the frame where it rests, so the screen still shows,
// only without its slide.
class Layer {
 public:
  Layer() = default;
  ~Layer();
  Layer(const Layer&) = delete;
  Layer& operator=(const Layer&) = delete;

  // Runs `contents` with the layer as the render target and draws the result
  // shifted by `offset`.
  void Draw(gam::Graphics& graphics, gam::Graphics::Point offset,
            const std::function<void(gam::Graphics&)>& contents) const;

 private:
  // The texture for this graphics object, made when there is none yet or
  // the old one belongs to another renderer; null when none can be made.
  SDL_Texture* Target(gam::Graphics& graphics) const;
  void Release() const;

  mutable SDL_Texture* texture_ = nullptr;
  mutable SDL_Renderer* renderer_ = nullptr;  // the one texture_ was made on
  mutable int width_ = 0;
  mutable int height_ = 0;
  // Expired once the graphics that made texture_ is gone: the renderer then
  // took the texture with it.
  mutable std::weak_ptr<const int> owner_;
};

}  // namespace brindlow

#endif  // SCREENS_LAYER_H_
