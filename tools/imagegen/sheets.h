#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/imagegen/image.h"

namespace imagegen {

// One PNG of the game's content folder.
struct Sheet {
  std::string file;  // e.g. "veggies.png"
  Image image;
  bool alpha;  // false only for pictures that are always drawn first, fully opaque
};

// Builds every sheet from the sources in `source_dir` (assets/images).
std::vector<Sheet> BuildSheets(const std::filesystem::path& source_dir);

}  // namespace imagegen
