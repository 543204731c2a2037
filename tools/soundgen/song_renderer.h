#pragma once

#include <cstdint>

#include "tools/soundgen/dsp.h"
#include "tools/soundgen/song.h"

namespace brindlow::soundgen {

// Interleaved stereo, left first.
struct StereoBuffer {
  Buffer samples;
  size_t Frames() const { return samples.size() / 2; }
};

// Renders a song once through. A looping song has the sound that rings past
// its end (releases, echoes) laid back over its start, so the last frame flows
// into the first when the player repeats it. A one-shot song keeps its tail
// and fades out. Either way its loudness is brought to the house level for music.
StereoBuffer RenderSong(const Song& song, uint32_t seed);

// Integrated loudness of every song, in LUFS.
inline constexpr double kMusicLoudness = -16.0;

}  // namespace brindlow::soundgen
