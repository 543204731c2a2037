/*
 * Turns sound effect source lines into a SoundEffect made of layers, then renders it to a mono
 * buffer. ParseSoundEffect walks the lines and builds each layer with ParseLayer, which reads the
 * line's key=value words through Settings. A "notes" line copies one base layer for each note and
 * staggers their start times. RenderSoundEffect adds every layer, each with its own seed, into a
 * buffer sized from the effect length. It then sets the loudness, limits peaks and fades the ends.
 */
#include "tools/soundgen/sound_effect.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <tuple>

#include "tools/soundgen/levels.h"
#include "tools/soundgen/note_name.h"

namespace brindlow::soundgen {

namespace {

// A pitch is written in Hz or as a note name.
double ParsePitch(const SourceLine& line, const std::string& text) {
  // Note names are tried first, so only text that is not a note name has to be a plain number in
  // Hz.
  if (auto note = ParseNoteName(text)) return NoteFrequency(*note);
  return ParseNumber(line, text);
}

// "C5:880" glides from one pitch to the other, while a single pitch gives equal ends and a held
// tone.
std::pair<double, double> PitchRange(const SourceLine& line, const std::string& text) {
  const size_t colon = text.find(':');
  if (colon == std::string::npos) {
    const double pitch = ParsePitch(line, text);
    return {pitch, pitch};
  }
  return {ParsePitch(line, text.substr(0, colon)), ParsePitch(line, text.substr(colon + 1))};
}

EffectLayer ParseLayer(const SourceLine& line, Settings& settings) {
  EffectLayer layer;
  if (!ParseWave(settings.Text("wave", "sine"), &layer.wave)) Fail(line, "unknown wave");
  layer.duty = settings.Number("duty", layer.duty);
  layer.start = settings.Number("start", layer.start);
  layer.length = settings.Number("length", layer.length);
  std::tie(layer.pitch_from, layer.pitch_to) = PitchRange(line, settings.Text("pitch", "440"));
  layer.glide = settings.Number("glide", layer.glide);
  std::tie(layer.vibrato_rate, layer.vibrato_depth) = settings.Pair("vibrato", 0.0, 0.0);
  layer.attack = settings.Number("attack", layer.attack);
  layer.decay = settings.Number("decay", layer.decay);
  // The default release is capped at half the layer's length, which must already be read: a 0.1 s
  // layer keeps 0.01 s, but a 0.01 s layer gets 0.005 s.
  layer.release = settings.Number("release", std::min(layer.release, layer.length / 2));
  layer.gain = settings.Number("gain", layer.gain);
  if (!ParseFilterKind(settings.Text("filter", "none"), &layer.filter)) {
    Fail(line, "unknown filter");
  }
  std::tie(layer.cutoff_from, layer.cutoff_to) = settings.Range("cutoff", layer.cutoff_from);
  layer.q = settings.Number("q", layer.q);
  // RenderLayer divides by the length for the cutoff glide and takes its sample count from it, so
  // a zero or negative length is rejected here.
  if (layer.length <= 0.0) Fail(line, "a layer needs a length");
  return layer;
}

std::vector<std::string> SplitCommas(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  // Empty parts between commas are kept and reach ParsePitch as empty text, but a trailing comma
  // adds no part.
  for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
  return parts;
}

void RenderLayer(const EffectLayer& layer, uint32_t seed, Buffer& out) {
  Oscillator oscillator(layer.wave, layer.duty, seed);
  Filter filter(layer.filter, layer.q);
  // Start and length are truncated to whole samples, and the loop bound drops any sample past the
  // buffer, so a layer running beyond the effect's length is cut off.
  const size_t first = static_cast<size_t>(layer.start * kSampleRate);
  const size_t count = static_cast<size_t>(layer.length * kSampleRate);
  // A glide of 0 stretches the pitch change over the whole layer, so t / glide goes from 0 to
  // nearly 1.
  const double glide = layer.glide > 0.0 ? layer.glide : layer.length;
  for (size_t i = 0; i < count && first + i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double pitch = Glide(layer.pitch_from, layer.pitch_to, t / glide);
    if (layer.vibrato_depth != 0.0) {
      pitch *= SemitoneRatio(layer.vibrato_depth * std::sin(2.0 * kPi * layer.vibrato_rate * t));
    }
    // The level ramps linearly to 1 over the attack, then falls by e each decay time, so with
    // decay 0.05 it is about 0.37 at 0.05 s past the attack.
    double level = layer.attack > 0.0 ? std::min(1.0, t / layer.attack) : 1.0;
    if (layer.decay > 0.0 && t > layer.attack) level *= std::exp(-(t - layer.attack) / layer.decay);
    const double left = layer.length - t;
    // The release ramps down over the layer's last seconds: with length 0.1 and release 0.01, t =
    // 0.095 leaves 0.005 and halves the level.
    if (left < layer.release) level *= std::max(0.0, left / layer.release);
    const double cutoff = Glide(layer.cutoff_from, layer.cutoff_to, t / layer.length);
    // The oscillator and filter advance once per sample so their state carries over, and += mixes
    // this layer over those already written.
    out[first + i] += layer.gain * level * filter.Process(oscillator.Next(pitch), cutoff);
  }
}

}  // namespace

SoundEffect ParseSoundEffect(const std::vector<SourceLine>& lines) {
  SoundEffect effect;
  for (const SourceLine& line : lines) {
    // words[0] always exists because ReadSourceLines keeps no empty lines.
    const std::string& keyword = line.words[0];
    if (keyword == "length" && line.words.size() == 2) {
      effect.length = ParseNumber(line, line.words[1]);
    } else if (keyword == "level" && line.words.size() == 2) {
      effect.level = ParseNumber(line, line.words[1]);
    } else if (keyword == "layer") {
      Settings settings(line, 1);
      effect.layers.push_back(ParseLayer(line, settings));
      settings.CheckAllUsed();
    } else if (keyword == "notes") {
      // A run of equal layers, one per note, each `step` seconds after the last.
      Settings settings(line, 1);
      // Reading notes and step marks them used, so CheckAllUsed accepts them even though
      // ParseLayer never looks at them.
      const std::vector<std::string> notes = SplitCommas(settings.Text("notes", ""));
      const double step = settings.Number("step", 0.1);
      EffectLayer base = ParseLayer(line, settings);
      settings.CheckAllUsed();
      if (notes.empty()) Fail(line, "notes= needs at least one note");
      for (size_t i = 0; i < notes.size(); ++i) {
        EffectLayer layer = base;
        // With start 0.1 and step 0.08, the third note (i = 2) starts at 0.26 s.
        layer.start = base.start + step * i;
        layer.pitch_from = layer.pitch_to = ParsePitch(line, notes[i]);
        effect.layers.push_back(layer);
      }
    } else {
      Fail(line, "unknown line: " + keyword);
    }
  }
  // The length is checked only after every line, so the last "length" line wins, and this error
  // carries no file or line.
  if (effect.length <= 0.0) throw std::runtime_error("an effect needs a length");
  return effect;
}

Buffer RenderSoundEffect(const SoundEffect& effect, uint32_t seed) {
  Buffer out(static_cast<size_t>(effect.length * kSampleRate), 0.0);
  for (size_t i = 0; i < effect.layers.size(); ++i) {
    // Each layer gets a different seed, and uint32 arithmetic wraps rather than overflowing.
    RenderLayer(effect.layers[i], seed + static_cast<uint32_t>(i) * 7919u, out);
  }
  // Measured as the game plays it: the same on both speakers.
  const double loudness = ShortLoudness({&out, &out});
  // A loudness at or below -100 is treated as silence and left unscaled. At -20 LUFS with level 3,
  // the gain is -11.5 + 3 + 20 = +11.5 dB.
  if (loudness > -100.0) Scale(out, DecibelsToGain(kEffectLoudness + effect.level - loudness));
  SoftLimit(out, 0.7, 0.9);
  FadeEnds(out, 0.002, 0.01);
  return out;
}

}  // namespace brindlow::soundgen
