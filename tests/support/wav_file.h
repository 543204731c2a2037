#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace brindlow::test {

// Writes a mono 16-bit PCM WAV at 22050 Hz: a quiet square wave, or silence
// when `amplitude` is 0. The mixer plays such a file as a sample or as music.
inline void WriteWav(const std::filesystem::path& path, double seconds, int16_t amplitude = 2000) {
  constexpr uint32_t kRate = 22050;
  const auto frames = static_cast<uint32_t>(seconds * kRate);
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + frames * 2);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(frames * 2);
  for (uint32_t i = 0; i < frames; ++i) {
    u16(static_cast<uint16_t>((i / 50) % 2 ? amplitude : -amplitude));
  }
}

}  // namespace brindlow::test
