/*
 * Updates always keep the screen alive, and drawing adds nothing.
 */
#include "screens/blank_screen.h"

namespace brindlow {

bool BlankScreen::Update(gam::Input&, gam::Audio&, double) { return true; }

void BlankScreen::Draw(gam::Graphics&) const {}

}  // namespace brindlow
