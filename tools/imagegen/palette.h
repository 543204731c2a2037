#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "tools/imagegen/image.h"

namespace imagegen {

// The game's one set of colours. Each entry has a single character, used in the
// pixel grids, and a name, used by the drawing code. "." is always transparent.
class Palette {
 public:
  // Lines "<char> <rrggbb> <name>"; lines starting with ";" are comments.
  static Palette FromFile(const std::filesystem::path& path);

  Rgba ByChar(char c) const;                       // throws for a character the palette lacks
  Rgba operator[](const std::string& name) const;  // throws for an unknown name
  bool HasChar(char c) const { return c == '.' || by_char_.count(c) != 0; }
  size_t size() const { return by_char_.size(); }

 private:
  std::map<char, Rgba> by_char_;
  std::map<std::string, Rgba> by_name_;
};

}  // namespace imagegen
