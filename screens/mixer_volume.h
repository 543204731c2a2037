#ifndef SCREENS_MIXER_VOLUME_H_
#define SCREENS_MIXER_VOLUME_H_

#include <SDL_mixer.h>

#include <algorithm>

namespace brindlow {

// A volume option's 0..10 on the mixer's 0..128, truncating. A value outside
// the option's range (a state built in code) is held to the nearest end: a
// negative volume would be taken by the mixer as a mere query and ignored.
inline int MixerVolume(int option_value) {
  return std::clamp(option_value, 0, 10) * MIX_MAX_VOLUME / 10;
}

}  // namespace brindlow

#endif  // SCREENS_MIXER_VOLUME_H_
