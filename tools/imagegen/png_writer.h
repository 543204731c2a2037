#pragma once

#include <filesystem>

#include "tools/imagegen/image.h"

namespace imagegen {

// Writes the picture as an 8-bit PNG: RGBA when `alpha`, otherwise RGB (the alpha
// of every pixel is dropped). The file carries no time stamp or other varying
// chunk, so the same picture always gives the same bytes. Throws on failure.
void WritePng(const std::filesystem::path& path, const Image& image, bool alpha);

}  // namespace imagegen
