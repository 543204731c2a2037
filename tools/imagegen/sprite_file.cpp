/*
 * Parses a text file of named pixel grids into images, turning each character into a palette
 * colour; FromFile gathers the rows of each block, and Finish turns each closed block into an
 * Image stored under its name, which operator[] hands out by reference.
 */
#include "tools/imagegen/sprite_file.h"

#include <fstream>
#include <stdexcept>
#include <vector>

namespace imagegen {

namespace {

void Finish(const std::string& name, const std::vector<std::string>& rows, const Palette& palette,
            const std::string& where, std::map<std::string, Image>& out) {
  if (name.empty()) return;
  // A header followed directly by a blank line or another header throws here; the first row fixes
  // the width, and ByChar throws for any character missing from the palette.
  if (rows.empty()) throw std::runtime_error(where + ": sprite " + name + " has no rows");
  const int width = static_cast<int>(rows[0].size());
  Image image(width, static_cast<int>(rows.size()));
  for (size_t y = 0; y < rows.size(); ++y) {
    if (static_cast<int>(rows[y].size()) != width) {
      throw std::runtime_error(where + ": sprite " + name + " has rows of different lengths");
    }
    for (int x = 0; x < width; ++x) image.Set(x, static_cast<int>(y), palette.ByChar(rows[y][x]));
  }
  if (!out.emplace(name, std::move(image)).second) {
    throw std::runtime_error(where + ": sprite " + name + " appears twice");
  }
}

}  // namespace

SpriteFile SpriteFile::FromFile(const std::filesystem::path& path, const Palette& palette) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  SpriteFile file;
  file.source_ = path.filename().string();
  std::string name;
  std::vector<std::string> rows;
  std::string line;
  while (std::getline(in, line)) {
    // Dropping a trailing carriage return lets files with Windows line endings parse the same way.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("== ", 0) == 0) {
      Finish(name, rows, palette, file.source_, file.sprites_);
      // The name is the rest of the header line, so it may contain spaces, as in "eyes open".
      name = line.substr(3);
      rows.clear();
    } else if (line.empty() || line[0] == ';') {
      Finish(name, rows, palette, file.source_, file.sprites_);
      name.clear();
      rows.clear();
    } else if (!name.empty()) {
      rows.push_back(line);
    } else {
      throw std::runtime_error(file.source_ + ": pixel row outside a sprite: " + line);
    }
  }
  // The last block may end at the end of the file instead of at a blank line.
  Finish(name, rows, palette, file.source_, file.sprites_);
  return file;
}

const Image& SpriteFile::operator[](const std::string& name) const {
  auto it = sprites_.find(name);
  if (it == sprites_.end()) throw std::runtime_error(source_ + ": no sprite named " + name);
  return it->second;
}

}  // namespace imagegen
