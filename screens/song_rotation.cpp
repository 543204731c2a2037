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

std::optional<SongRotation::Song> SongRotation::Update(double dt, bool music_playing,
                                                       std::mt19937& rng, const StartFn& start) {
  if (!Due(dt, music_playing)) return std::nullopt;
  return StartNext(rng, start);
}

bool SongRotation::Start(const Song& song, const StartFn& start) {
  const bool started = start(song.second);
  retry_wait_ = started ? 0.0 : kRetryDelay;
  return started;
}

std::optional<SongRotation::Song> SongRotation::StartNext(std::mt19937& rng, const StartFn& start) {
  const Song song = Choose(rng);
  if (!Start(song, start)) return std::nullopt;
  return song;
}

}  // namespace brindlow
