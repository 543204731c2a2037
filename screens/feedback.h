#ifndef SCREENS_FEEDBACK_H_
#define SCREENS_FEEDBACK_H_

#include <random>
#include <string>
#include <string_view>

#include "engine/audio.h"
#include "engine/input.h"
#include "screens/menu.h"

namespace brindlow {

// One of the seven takes of a sample: `name` with a digit from 0 to 6, drawn
// uniformly from `rng`, inserted before its last "." ("woosh.wav" gives
// "woosh0.wav" to "woosh6.wav").
std::string RandomVariant(std::string_view name, std::mt19937& rng);

// A random take of "woosh.wav": the sound of an accepted menu step or slide.
void PlayWoosh(gam::Audio& audio, std::mt19937& rng);

// The answer to a refused menu or option step: "bump.wav" and a light rumble
// of the last controller used.
void MenuBump(gam::Input& input, gam::Audio& audio);

// Up or Down on a menu: the selection moves `step` entries with a woosh, or,
// past the first or last entry, stays put with the bump.
void StepMenu(Menu& menu, int step, gam::Input& input, gam::Audio& audio, std::mt19937& rng);

}  // namespace brindlow

#endif  // SCREENS_FEEDBACK_H_
