/*
 * Tests the play screen's music and notices. FakeMixer stands in for SDL_mixer by handing
 * SongRotation a start callback. Serve plays one frame of the screen's music service: it asks Due
 * whether a song is wanted, picks one with Choose, then tries it with Start, and it reports a song
 * only when the start worked. The first five tests drive SongRotation and Toast directly. The last
 * two drive a real GameScreen and the real mixer, checking the toast list it keeps.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "screens/game_screen.h"
#include "screens/song_rotation.h"
#include "screens/toast.h"
#include "tests/screens/game_screen_fixture.h"

namespace brindlow::test {
namespace {

// Stands in for the mixer: records every start and plays what it is told to,
// unless the file is one of the missing ones.
struct FakeMixer {
  // File names whose start fails. A failed start also leaves `playing` false, so the next Due
  // still sees silence.
  std::set<std::string> missing;
  bool playing = false;
  std::vector<std::string> starts;

  // The callback captures `this`, so the FakeMixer must outlive every Start call that uses it.
  SongRotation::StartFn StartFn() {
    return [this](std::string_view file) {
      starts.emplace_back(file);
      // Every attempt is recorded, including failed ones, which is what lets the tests count
      // retries.
      playing = missing.count(std::string(file)) == 0;
      return playing;
    };
  }
};

// One frame of the play screen's music service: a song is started when one is
// due, and returned when it plays.
std::optional<SongRotation::Song> Serve(SongRotation& songs, FakeMixer& mixer, std::mt19937& rng) {
  // The same order each frame: Due, then Choose, then Start. A song whose start fails returns
  // nullopt like a frame with nothing due, so callers count only songs that really play.
  if (!songs.Due(kFrame, mixer.playing)) return std::nullopt;
  const SongRotation::Song song = songs.Choose(rng);
  if (!songs.Start(song, mixer.StartFn())) return std::nullopt;
  return song;
}

TEST(SongRotationTest, OneSongAndOneNoticeEachTimeTheLastOneEnded) {
  FakeMixer mixer;
  SongRotation songs;
  std::mt19937 rng(5);
  int announced = 0;
  int endings = 0;
  // Endings fall on frames 319, 639, ..., 6399, which makes 20. The first start plus one restart
  // per ending is expected to give 21 starts, the last one on the final frame.
  for (int frame = 0; frame < 6400; ++frame) {
    // Every song lasts 5 s here.
    if (frame % 320 == 319) {
      mixer.playing = false;
      ++endings;
    }
    if (Serve(songs, mixer, rng)) ++announced;
  }
  EXPECT_EQ(mixer.starts.size(), static_cast<size_t>(endings + 1));
  EXPECT_EQ(announced, endings + 1);
  // Back-to-back starts differ, so Choose never picks the song that just played.
  for (size_t i = 1; i < mixer.starts.size(); ++i) EXPECT_NE(mixer.starts[i], mixer.starts[i - 1]);
}

TEST(SongRotationTest, SongsThatCannotStartAreRetriedAfterAPauseAndNeverAnnounced) {
  FakeMixer mixer;
  // Every file is missing, so no start can succeed and nothing is ever announced.
  for (const auto& song : SongRotation::kSongs) mixer.missing.emplace(song.second);
  SongRotation songs;
  std::mt19937 rng(11);
  std::vector<int> try_frames;
  int announced = 0;
  // At 1/64 s per frame, 5000 frames is about 78 s.
  const int frames = 5000;  // 78 s
  for (int frame = 0; frame < frames; ++frame) {
    const size_t before = mixer.starts.size();
    if (Serve(songs, mixer, rng)) ++announced;
    // A frame counts as a try only if it added an entry to the start log.
    if (mixer.starts.size() != before) try_frames.push_back(frame);
  }
  EXPECT_EQ(announced, 0);
  ASSERT_GE(try_frames.size(), 2u);
  // There can be at most one try per retry delay, plus the first one at frame 0.
  EXPECT_LE(try_frames.size(),
            static_cast<size_t>(frames * kFrame / SongRotation::kRetryDelay) + 1);
  for (size_t i = 1; i < try_frames.size(); ++i) {
    EXPECT_GE((try_frames[i] - try_frames[i - 1]) * kFrame, SongRotation::kRetryDelay);
  }
}

TEST(SongRotationTest, OneMissingSongIsSkippedForAnotherAfterThePause) {
  FakeMixer mixer;
  // Only this one file fails. All the others play.
  mixer.missing = {"tombradish.ogg"};
  SongRotation songs;
  std::mt19937 rng(3);
  std::vector<std::string> announced;
  for (int frame = 0; frame < 20000; ++frame) {
    // The check also fires on frame 0, and every 640 frames (10 s) after that the current song is
    // treated as ended.
    if (frame % 640 == 0) mixer.playing = false;  // songs of 10 s
    if (auto song = Serve(songs, mixer, rng)) {
      announced.emplace_back(song->second);
    }
  }
  EXPECT_TRUE(std::count(mixer.starts.begin(), mixer.starts.end(), "tombradish.ogg") > 0);
  EXPECT_EQ(std::count(announced.begin(), announced.end(), "tombradish.ogg"), 0);
  // Every start either became an announcement or was the missing file, so no other song ever
  // failed.
  EXPECT_EQ(
      announced.size() + std::count(mixer.starts.begin(), mixer.starts.end(), "tombradish.ogg"),
      mixer.starts.size());
}

// Each of three seeds makes 500 choices. The comparison starts from kNoSong, so the first choice
// passes trivially.
TEST(SongRotationTest, ChoiceNeverRepeatsAndReachesEverySong) {
  for (unsigned seed : {1u, 2u, 99u}) {
    SongRotation songs;
    std::mt19937 rng(seed);
    std::set<std::uint64_t> seen;
    std::uint64_t previous = SongRotation::kNoSong;
    for (int i = 0; i < 500; ++i) {
      songs.Choose(rng);
      EXPECT_NE(songs.last_song(), previous);
      previous = songs.last_song();
      seen.insert(previous);
    }
    EXPECT_EQ(seen.size(), SongRotation::kSongs.size());
  }
}

TEST(SongRotationTest, ChoiceFollowsTheEngineDraws) {
  // The first song is the first uniform index; a repeat is drawn again.
  std::mt19937 rng(42);
  std::mt19937 reference(42);
  // This mirrors the draw the test expects Choose to make on the same engine: one uniform index
  // over 0 to 9.
  std::uniform_int_distribution<std::uint64_t> pick(0, 9);
  SongRotation songs;
  const std::uint64_t first = pick(reference);
  songs.Choose(rng);
  EXPECT_EQ(songs.last_song(), first);
  std::uint64_t second = pick(reference);
  while (second == first) second = pick(reference);
  songs.Choose(rng);
  EXPECT_EQ(songs.last_song(), second);
}

// --- Notices ---------------------------------------------------------------

TEST(ToastTest, DropsInRestsAndRisesOut) {
  // TopAt maps a toast's age in seconds to its top edge in pixels.
  EXPECT_EQ(Toast::TopAt(0.0), -15);  // just above the edge, truncated toward zero
  EXPECT_EQ(Toast::TopAt(0.7), 16);
  EXPECT_EQ(Toast::TopAt(2.0), 16);
  EXPECT_EQ(Toast::TopAt(4.0), 16);
  EXPECT_EQ(Toast::TopAt(4.5), 12);
  EXPECT_EQ(Toast::TopAt(4.9), -7);
  EXPECT_LE(Toast::TopAt(5.0), -15);  // above the screen's top edge
  int highest = -100;
  // The top is sampled every 0.01 s from 0 to 0.69 s. The peak of 19 overshoots the resting 16.
  for (int i = 0; i < 70; ++i) highest = std::max(highest, Toast::TopAt(i / 100.0));
  EXPECT_EQ(highest, 19);  // the overshoot on the way in
}

TEST_F(GameScreenTest, ScreenStartsASongAndAnnouncesItOnce) {
  GameScreen screen(StateWith(ControlsValue::Direct));
  Frame(screen);
  ASSERT_EQ(Mix_PlayingMusic(), 1);
  ASSERT_EQ(screen.toasts().size(), 1u);
  // last_song is an index into kRandomSongList. Its `first` is the title shown between ampersands.
  const auto& song = GameScreen::kRandomSongList[screen.songs().last_song()];
  EXPECT_EQ(screen.toasts().front().text, "& " + std::string(song.first) + " &");
  // About 1.6 s in, the one notice is still showing and no second one has been added.
  for (int i = 0; i < 100; ++i) Frame(screen);
  EXPECT_EQ(screen.toasts().size(), 1u);
  // Gone once shown for 5 s.
  for (int i = 0; i < 300; ++i) Frame(screen);
  EXPECT_TRUE(screen.toasts().empty());
}

TEST_F(GameScreenTest, NoticesStayBoundedWhenSongsEndAtOnce) {
  GameScreen screen(StateWith(ControlsValue::Direct));
  std::uint64_t previous = SongRotation::kNoSong;
  int started = 0;
  // Halting the music on every frame means a new song is due on the next one, which floods the
  // notice list.
  for (int frame = 0; frame < 2000; ++frame) {
    Frame(screen);
    if (screen.songs().last_song() != previous) ++started;
    EXPECT_NE(screen.songs().last_song(), SongRotation::kNoSong);
    previous = screen.songs().last_song();
    // However many songs start, the list never grows past kMaxToasts.
    ASSERT_LE(screen.toasts().size(), GameScreen::kMaxToasts);
    Mix_HaltMusic();
  }
  // Most frames start a new song, so far more than 100 starts happen in 2000 frames.
  EXPECT_GT(started, 100);
  // The notice on show keeps its place while newer ones replace the waiting.
  EXPECT_GT(screen.toasts().front().time, 0.0);
}

}  // namespace
}  // namespace brindlow::test
