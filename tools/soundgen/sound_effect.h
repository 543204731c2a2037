#pragma once

#include <cstdint>
#include <vector>

#include "tools/soundgen/dsp.h"
#include "tools/soundgen/source_text.h"

namespace brindlow::soundgen {

// One voice of a sound effect: an oscillator whose pitch and filter glide,
// shaped by an attack, an exponential decay and a release at its end.
struct EffectLayer {
  Wave wave = Wave::kSine;
  double duty = 0.5;
  double start = 0.0;   // seconds into the effect
  double length = 0.1;  // seconds
  double pitch_from = 440.0;
  double pitch_to = 440.0;
  double glide = 0.0;  // seconds the pitch takes to get there; 0 = the layer's length
  double vibrato_rate = 0.0;
  double vibrato_depth = 0.0;  // semitones
  double attack = 0.002;
  double decay = 0.0;  // time constant in seconds; 0 holds the level
  double release = 0.01;
  double gain = 1.0;
  FilterKind filter = FilterKind::kNone;
  double cutoff_from = 2000.0;
  double cutoff_to = 2000.0;
  double q = 0.7;
};

struct SoundEffect {
  double length = 0.2;  // seconds
  double level = 0.0;   // dB against the house level for samples
  std::vector<EffectLayer> layers;
};

// Lines: "length S", "level DB", "layer key=value...", and "notes" lines that
// expand to one layer per note ("notes=C5,E5,G5 step=0.08" plus layer keys).
SoundEffect ParseSoundEffect(const std::vector<SourceLine>& lines);

// Mixes the layers, brings the loudness of the loudest 100 ms to the house
// level plus the effect's own level, keeps peaks under full scale and fades
// both ends.
Buffer RenderSoundEffect(const SoundEffect& effect, uint32_t seed);

// The loudness, in LUFS, every sample is brought to: 4.5 LU above the music,
// so effects carry over a song at equal volume settings without jumping out.
inline constexpr double kEffectLoudness = -11.5;

}  // namespace brindlow::soundgen
