/*
 * Reads the colour table once into two maps holding the same colours, one keyed by grid character
 * and one by name, which the sprite loader and the drawing code then look up; bad lines and failed
 * lookups throw with the file name.
 */
#include "tools/imagegen/palette.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace imagegen {

Palette Palette::FromFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  Palette palette;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (line.empty() || line[0] == ';') continue;
    std::istringstream fields(line);
    std::string key, hex, name;
    fields >> key >> hex >> name;
    if (key.size() != 1 || key[0] == '.' || hex.size() != 6 || name.empty()) {
      throw std::runtime_error(path.string() + ":" + std::to_string(number) + ": bad colour line");
    }
    // Six hex digits such as ff8000 give r 0xff, g 0x80, b 0x00 at full alpha; a character or name
    // that repeats keeps the colour of its last line.
    unsigned long value = std::stoul(hex, nullptr, 16);
    Rgba colour{static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8),
                static_cast<uint8_t>(value), 255};
    palette.by_char_[key[0]] = colour;
    palette.by_name_[name] = colour;
  }
  return palette;
}

Rgba Palette::ByChar(char c) const {
  if (c == '.') return {};
  auto it = by_char_.find(c);
  if (it == by_char_.end()) throw std::runtime_error(std::string("no palette colour '") + c + "'");
  return it->second;
}

Rgba Palette::operator[](const std::string& name) const {
  auto it = by_name_.find(name);
  if (it == by_name_.end()) throw std::runtime_error("no palette colour named " + name);
  return it->second;
}

}  // namespace imagegen
