#include "engine/text.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/composition.h"

namespace gam {

namespace {

constexpr int kFirstGlyph = 32;  // the space
constexpr int kLastGlyph = 126;  // the tilde

// A trailing "\n" ends the last line rather than starting an empty one.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace

Text::Text(std::string_view image, int glyph_width, int glyph_height)
    : font_{std::string(image), 16, glyph_width, glyph_height} {}

std::pair<int, int> Text::LineExtent(std::string_view line, int x, Alignment alignment) const {
  const int w = static_cast<int>(line.size()) * font_.tile_width;
  switch (alignment) {
    case Alignment::Center:
      return {x - w / 2, x - w / 2 + w};
    case Alignment::Right:
      return {x - w, x};
    case Alignment::Left:
    default:
      return {x, x + w};
  }
}

Graphics::Rect Text::BoundingBox(std::string_view text, int x, int y, Alignment alignment) const {
  int left = x;
  int right = x;
  int count = 0;
  for (std::string_view line : SplitLines(text)) {
    const auto [line_left, line_right] = LineExtent(line, x, alignment);
    left = std::min(left, line_left);
    right = std::max(right, line_right);
    ++count;
  }
  return {left, y, right - left, count * font_.tile_height};
}

void Text::DrawLine(Graphics& graphics, std::string_view line, int x, int y,
                    Alignment alignment) const {
  int start = LineExtent(line, x, alignment).first;
  for (unsigned char b : line) {
    if (b >= kFirstGlyph && b <= kLastGlyph) font_.Draw(graphics, b - kFirstGlyph, start, y);
    start += font_.tile_width;
  }
}

Graphics::DrawCommand Text::Draw(Graphics& graphics, std::string_view text, int x, int y,
                                 Alignment alignment) const {
  const Graphics::Rect box = BoundingBox(text, x, y, alignment);
  SDL_Texture* previous = nullptr;
  SDL_Texture* texture = internal::BeginComposition(graphics, box, &previous);
  if (texture != nullptr) {
    int line_y = y;
    for (std::string_view line : SplitLines(text)) {
      DrawLine(graphics, line, x, line_y, alignment);
      line_y += font_.tile_height;
    }
    internal::EndComposition(graphics, previous);
  }
  const Graphics::Rect part = internal::ComposedPart(texture, box);
  return {&graphics, texture, part, part, Graphics::DrawParams::Default()};
}

}  // namespace gam
