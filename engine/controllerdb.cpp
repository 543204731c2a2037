#include "engine/controllerdb.h"

#include <SDL.h>

namespace gam {

void ControllerDB::AddMappings() {
  // Read in place from the constant data; SDL closes the stream. It keeps the
  // running platform's lines and lets them replace its own built-in entries.
  SDL_GameControllerAddMappingsFromRW(SDL_RWFromConstMem(data, static_cast<int>(kSize)), 1);
}

}  // namespace gam
