#ifndef SCREENS_CLOCK_TEXT_H_
#define SCREENS_CLOCK_TEXT_H_

#include <string>

namespace brindlow {

// A run time in seconds as minutes and two-digit seconds, both truncated
// ("0:07", "75:03"); the minutes have no bound and there are no hours. A
// negative time, or one that is not a number, shows as 0:00.
std::string ClockText(double seconds);

}  // namespace brindlow

#endif  // SCREENS_CLOCK_TEXT_H_
