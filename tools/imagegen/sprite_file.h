#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "tools/imagegen/image.h"
#include "tools/imagegen/palette.h"

namespace imagegen {

// Named pixel grids read from a text file:
//
//   ; a comment
//   == carrot
//   ....KK..
//   ...KOOK.
//
// A block runs from its "== name" line to the next header or blank line; every
// row of a block has the same length, one palette character per pixel.
class SpriteFile {
 public:
  static SpriteFile FromFile(const std::filesystem::path& path, const Palette& palette);

  const Image& operator[](const std::string& name) const;  // throws for a missing sprite
  bool Has(const std::string& name) const { return sprites_.count(name) != 0; }

 private:
  std::string source_;
  std::map<std::string, Image> sprites_;
};

}  // namespace imagegen
