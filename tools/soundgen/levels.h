#pragma once

#include <vector>

#include "tools/soundgen/dsp.h"

namespace brindlow::soundgen {

double Peak(const Buffer& samples);
// Root mean square over the whole buffer.
double Rms(const Buffer& samples);
// The highest RMS of any window of `window` seconds: the level a listener
// hears for a short sound, which the whole-file RMS understates.
double LoudestWindowRms(const Buffer& samples, double window);

// Loudness as heard, in LUFS: the signal K-weighted (a high shelf for the
// head, a high pass for what the ear barely hears) as loudness meters do.
// `channels` holds each channel of the same length.
// A short sound's loudness is its loudest 100 ms; a song's is the mean of its
// 400 ms blocks with silence and passages 10 LU under the mean left out.
double ShortLoudness(const std::vector<const Buffer*>& channels);
double IntegratedLoudness(const std::vector<const Buffer*>& channels);

double DecibelsToGain(double decibels);

void Scale(Buffer& samples, double gain);

// Bends samples above `knee` smoothly toward `ceiling`, so a rare loud chord
// never clips and the quiet parts keep their level.
void SoftLimit(Buffer& samples, double knee, double ceiling);

// Linear fades at both ends, so a sample starts and stops without a click.
void FadeEnds(Buffer& samples, double fade_in, double fade_out);

}  // namespace brindlow::soundgen
