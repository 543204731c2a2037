#include "screens/clock_text.h"

#include <algorithm>
#include <cstdint>

namespace brindlow {

std::string ClockText(double seconds) {
  // A clock a damaged save made negative or not a number shows as nothing
  // spent; a huge one stays in range of the integer it is cut to.
  if (!(seconds > 0.0)) seconds = 0.0;
  const auto whole = static_cast<std::int64_t>(std::min(seconds, 1e15));
  const std::int64_t minutes = whole / 60;
  const std::int64_t secs = whole % 60;
  return std::to_string(minutes) + (secs < 10 ? ":0" : ":") + std::to_string(secs);
}

}  // namespace brindlow
