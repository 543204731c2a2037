// Every sample and track the game asks for exists, loads through the mixer the
// way the game opens it, and sounds clean: no clipping, no clicks at the ends,
// the lengths each use needs, and one loudness across files.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/content/audio_measures.h"
#include "tests/support/temp_dir.h"
#include "tools/soundgen/note_name.h"
#include "tools/soundgen/song.h"
#include "tools/soundgen/source_text.h"

namespace {

namespace fs = std::filesystem;
using brindlow::test::BandShare;
using brindlow::test::EffectLoudness;
using brindlow::test::IntegratedLoudness;
using brindlow::test::PowerSpectrum;

constexpr int kRate = 22050;

// The analysed form of a file: interleaved stereo in -1..1, as the mixer hands
// it to the sound card.
struct Decoded {
  std::vector<double> samples;
  size_t Frames() const { return samples.size() / 2; }
  double Seconds() const { return static_cast<double>(Frames()) / kRate; }
};

double ToDecibels(double level) { return 20.0 * std::log10(std::max(level, 1e-9)); }

double Peak(const Decoded& d) {
  double peak = 0.0;
  for (double s : d.samples) peak = std::max(peak, std::abs(s));
  return peak;
}

// RMS of the frames [first, first + count).
double Rms(const Decoded& d, size_t first, size_t count) {
  double sum = 0.0;
  count = std::min(count, d.Frames() - std::min(first, d.Frames()));
  for (size_t i = 2 * first; i < 2 * (first + count); ++i) sum += d.samples[i] * d.samples[i];
  return count ? std::sqrt(sum / (2.0 * count)) : 0.0;
}

// The loudest 50 ms: what a listener hears of a short sound.
double LoudestWindowRms(const Decoded& d) {
  const size_t window = kRate / 20;
  if (d.Frames() <= window) return Rms(d, 0, d.Frames());
  double best = 0.0;
  for (size_t first = 0; first + window <= d.Frames(); first += window / 4) {
    best = std::max(best, Rms(d, first, window));
  }
  return best;
}

double EdgeLevel(const Decoded& d, bool last) {
  const size_t frame = last ? d.Frames() - 1 : 0;
  return std::max(std::abs(d.samples[2 * frame]), std::abs(d.samples[2 * frame + 1]));
}

class SoundContentTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    // The game's own mixer settings.
    ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 1024), 0) << Mix_GetError();
    char* base = SDL_GetBasePath();
    content_ = fs::path(base ? base : "") / "content";
    SDL_free(base);
  }
  static void TearDownTestSuite() {
    Mix_CloseAudio();
    SDL_Quit();
  }

  // Loads a WAV or OGG as a mixer chunk, converted to the device's format.
  static Decoded Decode(const std::string& name) {
    Decoded d;
    const std::string path = (content_ / name).string();
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
    EXPECT_NE(chunk, nullptr) << path << ": " << Mix_GetError();
    if (!chunk) return d;
    const auto* pcm = reinterpret_cast<const int16_t*>(chunk->abuf);
    d.samples.reserve(chunk->alen / 2);
    for (Uint32 i = 0; i < chunk->alen / 2; ++i) d.samples.push_back(pcm[i] / 32768.0);
    Mix_FreeChunk(chunk);
    return d;
  }

  static inline fs::path content_;
};

struct SampleCase {
  const char* name;
  double max_seconds;
};

// Talk blips sound once per revealed letter, ten a second, so they must end
// before the next one; every other sample stays short.
constexpr SampleCase kSamples[] = {
    {"pinch.wav", 1.0},  {"victory.wav", 2.0}, {"pause.wav", 1.0},  {"resume.wav", 1.0},
    {"bump.wav", 0.5},   {"waffle.wav", 1.0},  {"break.wav", 1.0},  {"woosh0.wav", 0.5},
    {"woosh1.wav", 0.5}, {"woosh2.wav", 0.5},  {"woosh3.wav", 0.5}, {"woosh4.wav", 0.5},
    {"woosh5.wav", 0.5}, {"woosh6.wav", 0.5},  {"talk0.wav", 0.1},  {"talk1.wav", 0.1},
    {"talk2.wav", 0.1},  {"talk3.wav", 0.1},   {"talk4.wav", 0.1},  {"talk5.wav", 0.1},
    {"talk6.wav", 0.1},
};

constexpr const char* kPlaySongs[] = {
    "gardengaiden.ogg",      "fruitsoflabor.ogg",  "legendofcarrot.ogg", "tombradish.ogg",
    "chardsouls.ogg",        "shroometernal.ogg",  "pumpkinquest.ogg",   "rutabagaransom.ogg",
    "grandtheftavocado.ogg", "residentturnip.ogg",
};

constexpr const char* kLoopingTracks[] = {"greenthumb.ogg", "springtime.ogg"};

// Below full scale with room for the mixer's conversion.
constexpr double kMaxPeak = 0.97;
// A faded end: the first and last frames within 1% of full scale.
constexpr double kMaxEdge = 0.01;

TEST_F(SoundContentTest, SamplesAreShortAndClean) {
  std::printf("%-12s %8s %8s %10s\n", "sample", "seconds", "peak dB", "loud50 dB");
  for (const SampleCase& c : kSamples) {
    SCOPED_TRACE(c.name);
    const Decoded d = Decode(c.name);
    ASSERT_GT(d.Frames(), 0u);
    EXPECT_LT(d.Seconds(), c.max_seconds);
    EXPECT_LT(Peak(d), kMaxPeak);
    EXPECT_LT(EdgeLevel(d, false), kMaxEdge);
    EXPECT_LT(EdgeLevel(d, true), kMaxEdge);
    std::printf("%-12s %8.3f %8.1f %10.1f\n", c.name, d.Seconds(), ToDecibels(Peak(d)),
                ToDecibels(LoudestWindowRms(d)));
  }
}

// Loudness as heard (K-weighted, in LUFS) rather than as stored: at equal
// volume settings every effect stands 3 to 6 LU above the music, the worm's
// blips included so they carry over the title tune, and the songs match one
// another so no level of the game is louder than the next.
TEST_F(SoundContentTest, EffectsStandAboveTheMusicAndSongsMatch) {
  std::vector<double> music;
  for (const char* name : kPlaySongs) music.push_back(IntegratedLoudness(Decode(name).samples));
  for (const char* name : kLoopingTracks) {
    music.push_back(IntegratedLoudness(Decode(name).samples));
  }
  double mean_music = 0;
  for (double l : music) mean_music += l / static_cast<double>(music.size());
  const auto [quietest, loudest] = std::minmax_element(music.begin(), music.end());
  std::printf("music %.1f LUFS on average, %.1f to %.1f\n", mean_music, *quietest, *loudest);
  EXPECT_LT(*loudest - *quietest, 2.0) << "songs differ in loudness";
  for (const SampleCase& c : kSamples) {
    const double lufs = EffectLoudness(Decode(c.name).samples);
    std::printf("%-12s %6.1f LUFS, %+5.1f LU over the music\n", c.name, lufs, lufs - mean_music);
    EXPECT_GE(lufs - mean_music, 3.0) << c.name << " is lost under the music";
    EXPECT_LE(lufs - mean_music, 6.0) << c.name << " jumps out over the music";
  }
}

// Laptop, TV and phone speakers give little below 250 Hz: the knock heard on
// every refused move needs most of its body above that.
TEST_F(SoundContentTest, BumpKnocksAboveWhatSmallSpeakersDrop) {
  const double above = BandShare(PowerSpectrum(Decode("bump.wav").samples), 250.0, 11025.0);
  std::printf("bump.wav: %.0f%% of its energy above 250 Hz\n", 100 * above);
  EXPECT_GE(above, 0.5);
}

// A song whose energy sits mostly under 120 Hz comes out of small speakers as
// a thin tune over nothing.
TEST_F(SoundContentTest, NoSongLeansOnItsBass) {
  std::vector<const char*> tracks(std::begin(kPlaySongs), std::end(kPlaySongs));
  tracks.insert(tracks.end(), std::begin(kLoopingTracks), std::end(kLoopingTracks));
  for (const char* name : tracks) {
    const double bass = BandShare(PowerSpectrum(Decode(name).samples), 0.0, 120.0);
    std::printf("%-22s %3.0f%% below 120 Hz\n", name, 100 * bass);
    EXPECT_LE(bass, 0.6) << name;
  }
}

// A veggie slides for 0.1 s: the rush of air must be loudest while it moves.
TEST_F(SoundContentTest, WooshPeaksWithinTheSlide) {
  for (int i = 0; i <= 6; ++i) {
    const std::string name = "woosh" + std::to_string(i) + ".wav";
    const Decoded d = Decode(name);
    const size_t window = kRate / 100;
    size_t loudest = 0;
    double best = -1;
    for (size_t first = 0; first + window <= d.Frames(); first += window / 2) {
      const double rms = Rms(d, first, window);
      if (rms > best) {
        best = rms;
        loudest = first + window / 2;
      }
    }
    const double seconds = static_cast<double>(loudest) / kRate;
    std::printf("%s peaks at %.0f ms\n", name.c_str(), 1000 * seconds);
    EXPECT_LT(seconds, 0.1) << name;
  }
}

TEST_F(SoundContentTest, EveryTrackLoadsAsMusic) {
  std::vector<const char*> tracks(std::begin(kPlaySongs), std::end(kPlaySongs));
  tracks.insert(tracks.end(), std::begin(kLoopingTracks), std::end(kLoopingTracks));
  for (const char* name : tracks) {
    const std::string path = (content_ / name).string();
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    EXPECT_NE(music, nullptr) << path << ": " << Mix_GetError();
    if (music) {
      EXPECT_EQ(Mix_GetMusicType(music), MUS_OGG) << name;
      Mix_FreeMusic(music);
    }
  }
}

// Each play song runs once before the next is drawn, so it must start and end
// in silence and last long enough that a player does not know it by heart.
TEST_F(SoundContentTest, PlaySongsRunTwoToThreeMinutesAndFadeAtTheEnds) {
  std::printf("%-22s %8s %8s %8s\n", "song", "seconds", "peak dB", "rms dB");
  for (const char* name : kPlaySongs) {
    SCOPED_TRACE(name);
    const Decoded d = Decode(name);
    ASSERT_GT(d.Frames(), 0u);
    const double rms = ToDecibels(Rms(d, 0, d.Frames()));
    std::printf("%-22s %8.2f %8.1f %8.1f\n", name, d.Seconds(), ToDecibels(Peak(d)), rms);
    EXPECT_GE(d.Seconds(), 120.0);
    EXPECT_LE(d.Seconds(), 180.0);
    EXPECT_LT(Peak(d), kMaxPeak);
    EXPECT_LT(EdgeLevel(d, false), kMaxEdge);
    EXPECT_LT(EdgeLevel(d, true), kMaxEdge);
  }
}

// What the melodic voices play in each bar of a song, as read by the tool: a
// bar is "repeated" when every voice plays what it played in an earlier bar,
// a transposed copy included, since a listener hears that as the same tune.
std::vector<std::string> BarsOf(const brindlow::soundgen::Song& song) {
  const size_t bar = static_cast<size_t>(song.steps_per_beat * song.beats_per_bar);
  std::vector<std::string> bars;
  for (const brindlow::soundgen::PlayEntry& entry : song.order) {
    const brindlow::soundgen::Section& section = song.sections[entry.section];
    for (size_t first = 0; first < section.steps; first += bar) {
      std::string text;
      for (const brindlow::soundgen::Instrument& voice : song.instruments) {
        text += voice.name + ":";
        const bool muted =
            std::find(entry.muted.begin(), entry.muted.end(), voice.name) != entry.muted.end();
        auto row = std::find_if(section.rows.begin(), section.rows.end(),
                                [&](const auto& r) { return r.first == voice.name; });
        for (size_t step = first; step < first + bar; ++step) {
          text += (muted || row == section.rows.end()) ? std::string(".")
                                                       : row->second[step % row->second.size()];
          text += ' ';
        }
      }
      bars.push_back(text);
    }
  }
  return bars;
}

// Ten songs, each heard many times over a run: each lasts two to three
// minutes (checked on the rendered file above) and most of its bars are new,
// through a third section and varied repeats rather than the same bars again.
TEST(SongSourceTest, PlaySongsMostlyAvoidRepeatingBars) {
  for (const char* file : kPlaySongs) {
    const std::string name = std::string(file).substr(0, std::string(file).find('.'));
    SCOPED_TRACE(name);
    const brindlow::soundgen::Song song = brindlow::soundgen::ParseSong(
        brindlow::soundgen::ReadSourceLines(fs::path(SOUND_MUSIC_DIR) / (name + ".txt")));
    const std::vector<std::string> bars = BarsOf(song);
    std::set<std::string> heard;
    size_t repeated = 0;
    for (const std::string& bar : bars) repeated += !heard.insert(bar).second;
    const double share = static_cast<double>(repeated) / static_cast<double>(bars.size());
    std::printf("%-20s %3zu bars, %2.0f%% repeat an earlier bar\n", name.c_str(), bars.size(),
                100 * share);
    EXPECT_LE(share, 0.3);
  }
}

// The title and win tunes repeat forever: the last frame must lead into the
// first as any two neighbouring frames do, with no gap or fade between.
TEST_F(SoundContentTest, LoopingTracksJoinWithoutASeam) {
  std::printf("%-16s %8s %8s %8s %10s %10s %10s\n", "loop", "seconds", "peak dB", "rms dB",
              "seam step", "p99 step", "edges dB");
  for (const char* name : kLoopingTracks) {
    SCOPED_TRACE(name);
    const Decoded d = Decode(name);
    ASSERT_GT(d.Frames(), static_cast<size_t>(kRate));
    std::vector<double> steps;
    for (size_t i = 2; i < d.samples.size(); ++i) {
      steps.push_back(std::abs(d.samples[i] - d.samples[i - 2]));
    }
    std::sort(steps.begin(), steps.end());
    const double typical = steps[steps.size() * 99 / 100];
    const size_t last = d.Frames() - 1;
    const double seam = std::max(std::abs(d.samples[0] - d.samples[2 * last]),
                                 std::abs(d.samples[1] - d.samples[2 * last + 1]));
    // A fade at either end would also make a small step, but a silent edge.
    const size_t window = kRate / 10;
    const double before = ToDecibels(Rms(d, d.Frames() - window, window));
    const double after = ToDecibels(Rms(d, 0, window));
    const double rms = ToDecibels(Rms(d, 0, d.Frames()));
    std::printf("%-16s %8.2f %8.1f %8.1f %10.4f %10.4f %5.1f/%4.1f\n", name, d.Seconds(),
                ToDecibels(Peak(d)), rms, seam, typical, before, after);
    EXPECT_LE(seam, typical);
    // The last beat may be a rest before the downbeat, but never a fade.
    EXPECT_GT(before, rms - 15.0);
    EXPECT_GT(after, rms - 15.0);
    EXPECT_LT(Peak(d), kMaxPeak);
  }
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

int RunTool(const fs::path& assets, const fs::path& out) {
  const std::string command =
      std::string("\"") + SOUNDGEN_PATH + "\" \"" + assets.string() + "\" \"" + out.string() + "\"";
  return std::system(command.c_str());
}

TEST(SoundToolTest, RendersTheSameBytesOnEveryRun) {
  brindlow::test::TempDir first;
  brindlow::test::TempDir second;
  ASSERT_EQ(RunTool(SOUND_ASSETS_DIR, first.path()), 0);
  ASSERT_EQ(RunTool(SOUND_ASSETS_DIR, second.path()), 0);
  size_t files = 0;
  for (const auto& entry : fs::directory_iterator(first.path())) {
    SCOPED_TRACE(entry.path().filename().string());
    const std::string a = ReadAll(entry.path());
    EXPECT_FALSE(a.empty());
    EXPECT_TRUE(a == ReadAll(second.path() / entry.path().filename()));
    ++files;
  }
  EXPECT_EQ(files, std::size(kSamples) + std::size(kPlaySongs) + std::size(kLoopingTracks));
}

// A slip of one note in a song's text would shift every later bar; the tool
// must stop the build instead of writing a garbled tune.
TEST(SoundToolTest, RefusesASongWithABarOfTheWrongLength) {
  brindlow::test::TempDir assets;
  brindlow::test::TempDir out;
  fs::create_directories(assets.path() / "sounds");
  fs::create_directories(assets.path() / "music");
  std::ofstream(assets.path() / "music" / "short.txt")
      << "tempo 120\n"
         "voice lead wave=sine\n"
         "section A\n"
         "lead C4 - E4 - G4 - - | C5 - - - - - - -\n"
         "end\n"
         "play A\n";
  EXPECT_NE(RunTool(assets.path(), out.path()), 0);
  EXPECT_FALSE(fs::exists(out.path() / "short.ogg"));
}

}  // namespace
