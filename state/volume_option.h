#ifndef STATE_VOLUME_OPTION_H_
#define STATE_VOLUME_OPTION_H_

#include "state/value_option.h"

namespace brindlow {

// A mixer volume from 0 (silent) to 10 (full); the mixer gets value * 128 / 10.
class VolumeOption : public ValueOption<10> {
 public:
  using ValueOption::ValueOption;
};

}  // namespace brindlow

#endif  // STATE_VOLUME_OPTION_H_
