#include "screens/song_rotation.h"

namespace brindlow {

SongRotation::Song SongRotation::Choose(std::mt19937& rng) {
  std::uniform_int_distribution<std::uint64_t> pick(0, kSongs.size() - 1);
  std::uint64_t index = pick(rng);
  while (index == last_song_) index = pick(rng);
  last_song_ = index;
  return kSongs[index];
}

bool SongRotation::Due(double dt, bool music_playing) {
  if (music_playing) return false;
  if (retry_wait_ > 0.0) {
    retry_wait_ -= dt;
    // A NaN or negative frame time must not hold the pause for ever.
    if (!(retry_wait_ <= kRetryDelay)) retry_wait_ = 0.0;
    return false;
  }
  return true;
}

bool SongRotation::Start(const Song& song, const StartFn& start) {
  const bool started = start(song.second);
  retry_wait_ = started ? 0.0 : kRetryDelay;
  return started;
}

}  // namespace brindlow
