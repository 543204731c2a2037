#ifndef STATE_PROGRESS_H_
#define STATE_PROGRESS_H_

#include <cstdint>
#include <optional>
#include <string_view>

#include "state/game_state.h"

namespace brindlow {

// A run in progress as "suspend.lvl" keeps it, so it can be continued after
// the program was closed. The checksum makes a hand-edited file count as no
// saved run.
struct Progress {
  static constexpr std::string_view kProgressFile = "suspend.lvl";
  // A run can be resumed at the levels the generator knows, 1 to kLevelCount.
  static constexpr int kLevelCount = 15;

  // `time` is the state's run time in whole milliseconds, truncated; a run
  // time too long for 32 bits is kept as the largest one.
  static Progress FromGameState(const GameState& state, std::uint32_t seed, int level);
  // The saved run, if "suspend.lvl" holds a valid one: a non-zero seed, a level
  // from 1 to kLevelCount and a matching checksum.
  static std::optional<Progress> FromStorage();
  // Clears the saved run; an empty "suspend.lvl" stays behind. A file too
  // large or unreadable to load is left as it is, like every save to it.
  static void Delete();

  // FNV-1a over the seven fields' little-endian bytes, from the game's own
  // starting value.
  std::uint64_t CalculateChecksum() const;
  // Writes the record, keeping any other entries of the file.
  void SaveToStorage() const;

  std::uint32_t seed = 0;
  std::int32_t level = 1;
  std::int32_t time = 0;  // Milliseconds.
  std::int32_t moves = 0;
  std::int32_t bonks = 0;
  std::int32_t waffles = 0;
  std::int32_t breaks = 0;
  std::uint64_t checksum = 0;
};

}  // namespace brindlow

#endif  // STATE_PROGRESS_H_
