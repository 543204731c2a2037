#ifndef SCREENS_SONG_ROTATION_H_
#define SCREENS_SONG_ROTATION_H_

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <string_view>
#include <utility>

namespace brindlow {

// The play screen's background music: songs drawn at random from a list of
// ten, each played once, never the same one twice in a row. It only decides;
// the owner tells it whether music plays and how to start a file, so a song
// that cannot start (a missing file, no audio device) is tried again only
// after a pause instead of in every frame.
class SongRotation {
 public:
  // Title, then the music file under "content/".
  using Song = std::pair<std::string_view, std::string_view>;
  // Starts a music file; true when the mixer then plays it.
  using StartFn = std::function<bool(std::string_view file)>;

  static constexpr std::array<Song, 10> kSongs = {{
      {"Garden Gaiden", "gardengaiden.ogg"},
      {"Fruits of Labor", "fruitsoflabor.ogg"},
      {"Legend of Carrot", "legendofcarrot.ogg"},
      {"Tomb Radish", "tombradish.ogg"},
      {"Chard Souls", "chardsouls.ogg"},
      {"Shroom Eternal", "shroometernal.ogg"},
      {"Pumpkin Quest", "pumpkinquest.ogg"},
      {"Rutabaga Ransom", "rutabagaransom.ogg"},
      {"Grand Theft Avocado", "grandtheftavocado.ogg"},
      {"Resident Turnip", "residentturnip.ogg"},
  }};
  static constexpr std::uint64_t kNoSong = kSongs.size();
  // Seconds of frame time to wait after a song failed to start.
  static constexpr double kRetryDelay = 3.0;

  // Any song but the one chosen last, drawn from `rng` (a uniform index from
  // 0 to 9, drawn again while it repeats); it becomes the last one.
  Song Choose(std::mt19937& rng);

  // One frame of `dt` seconds: whether a song should be started now, that is
  // when no music plays and no retry pause runs. Counts the pause down.
  bool Due(double dt, bool music_playing);
  // Starts `song`; true when it plays. A failed start begins the retry pause.
  bool Start(const Song& song, const StartFn& start);

  std::uint64_t last_song() const { return last_song_; }
  double retry_wait() const { return retry_wait_; }

 private:
  std::uint64_t last_song_ = kNoSong;  // index into kSongs
  double retry_wait_ = 0.0;            // seconds until the next try
};

}  // namespace brindlow

#endif  // SCREENS_SONG_ROTATION_H_
