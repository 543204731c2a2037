/*
 * Names the controls setting for the options screen; an out-of-range value read from prefs shows
 * as "Unknown".
 */
#include "state/controls.h"

namespace brindlow {

std::string Controls::DisplayName() const {
  switch (value_) {
    case ControlsValue::Direct:
      return "Direct";
    case ControlsValue::Reversed:
      return "Reversed";
    case ControlsValue::Cursor:
      return "Cursor";
  }
  return "Unknown";
}

}  // namespace brindlow
