// soundgen ASSETS OUT: renders every ASSETS/sounds/NAME.txt to OUT/NAME.wav and
// every ASSETS/music/NAME.txt to OUT/NAME.ogg.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/soundgen/audio_file.h"
#include "tools/soundgen/song.h"
#include "tools/soundgen/song_renderer.h"
#include "tools/soundgen/sound_effect.h"
#include "tools/soundgen/source_text.h"

namespace fs = std::filesystem;
using namespace brindlow::soundgen;

namespace {

// Each file's noise is seeded from its name (FNV-1a), so renaming nothing and
// adding a file never changes another file's sound.
uint32_t SeedFor(const std::string& name) {
  uint32_t hash = 2166136261u;
  for (unsigned char c : name) {
    hash ^= c;
    hash *= 16777619u;
  }
  return hash;
}

// Sorted, so the output order (and any error) is the same on every run.
std::vector<fs::path> SourcesIn(const fs::path& folder) {
  std::vector<fs::path> sources;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".txt") {
      sources.push_back(entry.path());
    }
  }
  std::sort(sources.begin(), sources.end());
  return sources;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s ASSETS_DIR OUT_DIR\n", argv[0]);
    return 2;
  }
  const fs::path assets = argv[1];
  const fs::path out = argv[2];
  try {
    fs::create_directories(out);
    for (const fs::path& source : SourcesIn(assets / "sounds")) {
      const std::string name = source.stem().string();
      const SoundEffect effect = ParseSoundEffect(ReadSourceLines(source));
      WriteWav(out / (name + ".wav"), RenderSoundEffect(effect, SeedFor(name)));
    }
    for (const fs::path& source : SourcesIn(assets / "music")) {
      const std::string name = source.stem().string();
      const Song song = ParseSong(ReadSourceLines(source));
      WriteOgg(out / (name + ".ogg"), RenderSong(song, SeedFor(name)).samples);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "soundgen: %s\n", error.what());
    return 1;
  }
  return 0;
}
