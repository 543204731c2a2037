/*
 * Sound and rumble answers for menus and slides. Sample names get a random digit take, accepted
 * menu steps play a woosh, and refused steps play a bump with a rumble.
 */
#include "screens/feedback.h"

namespace brindlow {

std::string RandomVariant(std::string_view name, std::mt19937& rng) {
  std::string variant(name);
  const std::string digit = std::to_string(std::uniform_int_distribution<int>(0, 6)(rng));
  const size_t dot = variant.rfind('.');
  // A name with no dot gets the digit at its end, so "bump" becomes something like "bump3".
  variant.insert(dot == std::string::npos ? variant.size() : dot, digit);
  return variant;
}

void PlayWoosh(gam::Audio& audio, std::mt19937& rng) {
  audio.PlaySample(RandomVariant("woosh.wav", rng));
}

void MenuBump(gam::Input& input, gam::Audio& audio) {
  audio.PlaySample("bump.wav");
  input.Rumble(0.1, 0.25);
}

void StepMenu(Menu& menu, int step, gam::Input& input, gam::Audio& audio, std::mt19937& rng) {
  if (menu.SetSelection(menu.selection + step)) {
    PlayWoosh(audio, rng);
  } else {
    MenuBump(input, audio);
  }
}

}  // namespace brindlow
