// soundgen ASSETS OUT: renders every ASSETS/sounds/NAME.txt to OUT/NAME.wav and
// every ASSETS/music/NAME.txt to OUT/NAME.ogg.
// soundgen SOURCE.txt OUT.wav|OUT.ogg: renders one file, as the build does, so
// that the files render in parallel and a change re-renders only its own.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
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

void RenderOne(const fs::path& source, const fs::path& out) {
  // The seed follows the output's name, so both ways of running give the same bytes.
  const std::string name = out.stem().string();
  if (out.extension() == ".wav") {
    WriteWav(out, RenderSoundEffect(ParseSoundEffect(ReadSourceLines(source)), SeedFor(name)));
  } else if (out.extension() == ".ogg") {
    WriteOgg(out, RenderSong(ParseSong(ReadSourceLines(source)), SeedFor(name)).samples);
  } else {
    throw std::runtime_error(out.string() + ": the output must be .wav or .ogg");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s ASSETS_DIR OUT_DIR | %s SOURCE.txt OUT.wav|OUT.ogg\n", argv[0],
                 argv[0]);
    return 2;
  }
  const fs::path assets = argv[1];
  const fs::path out = argv[2];
  try {
    if (assets.extension() == ".txt") {
      if (out.has_parent_path()) fs::create_directories(out.parent_path());
      RenderOne(assets, out);
      return 0;
    }
    fs::create_directories(out);
    for (const fs::path& source : SourcesIn(assets / "sounds")) {
      RenderOne(source, out / (source.stem().string() + ".wav"));
    }
    for (const fs::path& source : SourcesIn(assets / "music")) {
      RenderOne(source, out / (source.stem().string() + ".ogg"));
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "soundgen: %s\n", error.what());
    return 1;
  }
  return 0;
}
