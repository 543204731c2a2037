#pragma once

#include <cstdint>
#include <filesystem>

#include "tools/soundgen/dsp.h"

namespace brindlow::soundgen {

// 16-bit PCM at kSampleRate, mono. The file appears whole or not at all.
void WriteWav(const std::filesystem::path& path, const Buffer& samples);

// Ogg Vorbis at kSampleRate from interleaved stereo. The stream's serial
// number is fixed, so the same input gives the same bytes on every run.
void WriteOgg(const std::filesystem::path& path, const Buffer& interleaved_stereo);

}  // namespace brindlow::soundgen
