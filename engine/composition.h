#ifndef ENGINE_COMPOSITION_H_
#define ENGINE_COMPOSITION_H_

#include <SDL.h>

#include "engine/graphics.h"

namespace gam::internal {

// Starts composing off-screen: a render-target texture of the logical screen
// size, transparent over `box`, becomes the current target. Returns the
// texture, which the caller hands back through Graphics::ReleaseTexture (a
// draw command owning it does so), and stores the target to go back to in
// *previous. When the texture cannot be had or selected it returns null and
// leaves the current target untouched, so nothing is drawn over (or cleared
// from) the frame.
SDL_Texture* BeginComposition(Graphics& graphics, Graphics::Rect box, SDL_Texture** previous);
void EndComposition(Graphics& graphics, SDL_Texture* previous);

// The part of `box` that lies on the composition texture. Only that part was
// composed, and a command whose source reached past the texture would have SDL
// stretch what is there over the whole box, so commands copy just this part.
// Without a texture the box comes back as it is.
Graphics::Rect ComposedPart(SDL_Texture* texture, Graphics::Rect box);

}  // namespace gam::internal

#endif  // ENGINE_COMPOSITION_H_
