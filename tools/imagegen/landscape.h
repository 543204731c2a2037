#pragma once

#include <filesystem>

#include "tools/imagegen/image.h"
#include "tools/imagegen/palette.h"

namespace imagegen {

// The background: 16 frames of 256x224 laid out 4 by 4, following the day
// described in daycycle.txt.
inline constexpr int kScreenWidth = 256;
inline constexpr int kScreenHeight = 224;
inline constexpr int kDayFrames = 16;

Image BuildSky(const std::filesystem::path& day_cycle, const Palette& palette);
// The clouds and the hills, transparent wherever the sky and the sun show
// through.
Image BuildHills(const std::filesystem::path& day_cycle, const Palette& palette);
// 95x112, drawn between the sky and the hills.
Image BuildSun(const Palette& palette);

}  // namespace imagegen
