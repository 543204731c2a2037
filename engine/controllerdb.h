#ifndef ENGINE_CONTROLLERDB_H_
#define ENGINE_CONTROLLERDB_H_

#include <cstddef>

namespace gam {

// The game-controller mappings the program carries, so that pads SDL's own
// list does not know still open as game controllers.
class ControllerDB {
 public:
  // One mapping per line, each ended by a line feed, grouped by platform
  // (Windows, Mac OS X, Linux, Android, iOS), then a terminating zero byte.
  // Generated at build time from third_party/gamecontrollerdb.
  static const char data[];
  // Bytes in `data`, the terminating zero included.
  static const std::size_t kSize;

  // Hands the table to SDL; must run before any controller is opened.
  static void AddMappings();
};

}  // namespace gam

#endif  // ENGINE_CONTROLLERDB_H_
