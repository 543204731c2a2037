#ifndef STATE_OPTIONS_H_
#define STATE_OPTIONS_H_

#include "state/bool_option.h"
#include "state/controls.h"
#include "state/display.h"
#include "state/volume_option.h"

namespace brindlow {

// The player's six settings, stored in "prefs.txt". The members hold the
// defaults.
struct Options {
  // The defaults, overridden by every entry of "prefs.txt" that has the key's
  // stored type. Music and sound volumes are brought into 0..10. A file too
  // large or unreadable to load gives the defaults and is never overwritten.
  static Options FromPreferences();
  // Writes the six values into "prefs.txt", keeping the file's other entries.
  // A failed write is not reported.
  void SavePreferences() const;

  Controls controls{ControlsValue::Cursor};
  Display display{DisplayValue::Windowed};
  BoolOption timer{false};
  BoolOption indicator{true};
  VolumeOption music{10};
  VolumeOption sounds{10};
};

}  // namespace brindlow

#endif  // STATE_OPTIONS_H_
