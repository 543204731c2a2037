/*
 * Renders a parsed Song to interleaved stereo. A SongRenderer sizes left, right and echo-send
 * buffers once, then Render fills them in a fixed order: each instrument, the drums, the echo
 * built from the send, and Finish, which folds or trims the tail, normalises loudness, limits and
 * fades. Every voice is first flattened into one token per step across the play order, so a note
 * can be held across a section boundary. Finish shrinks the left and right buffers, so Render runs
 * once per renderer, and the renderer holds the Song by reference.
 */
#include "tools/soundgen/song_renderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tools/soundgen/levels.h"
#include "tools/soundgen/note_name.h"

namespace brindlow::soundgen {

namespace {

// What a voice plays across the whole song, one token per step.
struct Track {
  std::vector<std::string> tokens;
  // Transpose of the play entry each step came from, one per token.
  std::vector<int> transpose;
};

Track FlattenVoice(const Song& song, const std::string& voice) {
  Track track;
  for (const PlayEntry& entry : song.order) {
    const Section& section = song.sections[entry.section];
    auto row = std::find_if(section.rows.begin(), section.rows.end(),
                            [&](const auto& r) { return r.first == voice; });
    if (std::find(entry.muted.begin(), entry.muted.end(), voice) != entry.muted.end()) {
      // A muted voice is treated as absent: silence for the whole section.
      row = section.rows.end();
    }
    for (size_t i = 0; i < section.steps; ++i) {
      if (row == section.rows.end()) {
        track.tokens.push_back(".");
      } else {
        track.tokens.push_back(row->second[i % row->second.size()]);
      }
      track.transpose.push_back(entry.transpose);
    }
  }
  return track;
}

std::vector<int> ParseChord(const std::string& token, int transpose) {
  std::vector<int> notes;
  size_t begin = 0;
  // "C4+E4+G4" with transpose 2 gives 62, 66, 69; begin passes the end after the last piece,
  // ending the loop, and an empty piece as in "C4+" fails.
  while (begin <= token.size()) {
    size_t plus = token.find('+', begin);
    if (plus == std::string::npos) plus = token.size();
    auto note = ParseNoteName(token.substr(begin, plus - begin));
    if (!note) throw std::runtime_error("not a note: " + token);
    notes.push_back(*note + transpose);
    begin = plus + 1;
  }
  return notes;
}

class SongRenderer {
 public:
  SongRenderer(const Song& song, uint32_t seed)
      : song_(song), seed_(seed), step_(song.StepSeconds()) {
    const double body = song.TotalSteps() * step_;
    body_frames_ = static_cast<size_t>(std::lround(body * kSampleRate));
    // Room for releases and echoes past the last step.
    frames_ = body_frames_ + static_cast<size_t>((std::max(song.tail, 0.0) + 4.0) * kSampleRate);
    left_.assign(frames_, 0.0);
    right_.assign(frames_, 0.0);
    echo_send_.assign(frames_, 0.0);
  }

  StereoBuffer Render() {
    for (size_t i = 0; i < song_.instruments.size(); ++i) RenderInstrument(song_.instruments[i], i);
    RenderDrums();
    ApplyEcho();
    return Finish();
  }

 private:
  double StepTime(size_t step) const {
    double t = step * step_;
    // Every odd step is pushed late by swing steps: swing 0.33 at 0.25 s moves it 0.0825 s.
    if (step % 2 == 1) t += song_.swing * step_;
    return t;
  }

  void RenderInstrument(const Instrument& in, size_t index) {
    const Track track = FlattenVoice(song_, in.name);
    Buffer voice(frames_, 0.0);
    // Voices start 104729 seeds apart and each note, chord tones included, takes the next seed.
    uint32_t note_seed = seed_ + static_cast<uint32_t>(index) * 104729u;
    for (size_t step = 0; step < track.tokens.size(); ++step) {
      const std::string& token = track.tokens[step];
      if (token == "." || token == "-") continue;
      size_t end = step + 1;
      while (end < track.tokens.size() && track.tokens[end] == "-") ++end;
      const double start = StepTime(step);
      const double held = (StepTime(end) - start) * in.gate;
      for (int note : ParseChord(token, track.transpose[step])) {
        RenderNote(in, NoteFrequency(note), start, held, note_seed++, voice);
      }
    }
    Filter filter(FilterKind::kLow, 0.7);
    // Constant-power pan: pan 0 gives 0.707 to each side, -1 gives all left.
    const double left_gain = std::cos((in.pan + 1.0) * kPi / 4.0);
    const double right_gain = std::sin((in.pan + 1.0) * kPi / 4.0);
    for (size_t i = 0; i < frames_; ++i) {
      const double s = filter.Process(voice[i], in.cutoff) * in.gain;
      left_[i] += s * left_gain;
      right_[i] += s * right_gain;
      echo_send_[i] += s * in.echo;
    }
  }

  void RenderNote(const Instrument& in, double frequency, double start, double held, uint32_t seed,
                  Buffer& out) {
    Oscillator a(in.wave, in.duty, seed);
    Oscillator b(in.wave, in.duty, seed ^ 0x5bd1e995u);
    // Cents halved and turned into semitones: detune 10 sets one oscillator 5 cents up and the
    // other 5 down.
    const double spread = in.detune != 0.0 ? SemitoneRatio(in.detune / 200.0) : 1.0;
    const size_t first = static_cast<size_t>(std::lround(start * kSampleRate));
    const size_t count = static_cast<size_t>((held + in.release) * kSampleRate);
    // The level when the key lifts, so the release starts where the note is.
    double level = 0.0;
    for (size_t i = 0; i < count && first + i < frames_; ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      if (t < held) {
        if (t < in.attack) {
          level = t / in.attack;
        } else {
          // Time constant decay/3, so decay seconds after the peak only e^-3, about 5%, of the
          // distance to sustain is left.
          const double fall = in.decay > 0.0 ? std::exp(-(t - in.attack) / (in.decay / 3.0)) : 0.0;
          level = in.sustain + (1.0 - in.sustain) * fall;
        }
      }
      double envelope = level;
      // After the key lifts, level is frozen and a linear ramp takes it to zero over release.
      if (t >= held) envelope *= std::max(0.0, 1.0 - (t - held) / in.release);
      double pitch = frequency;
      if (in.vibrato_depth > 0.0 && t > in.vibrato_delay) {
        const double depth = in.vibrato_depth * std::min(1.0, (t - in.vibrato_delay) / 0.2);
        pitch *= SemitoneRatio(depth * std::sin(2.0 * kPi * in.vibrato_rate * t));
      }
      double s = a.Next(pitch * spread);
      if (in.detune != 0.0) s = 0.5 * (s + b.Next(pitch / spread));
      out[first + i] += s * envelope;
    }
  }

  void RenderDrums() {
    const Track track = FlattenVoice(song_, "drums");
    // One noise stream serves the whole drum track, so each hit's noise depends on the hits before
    // it.
    Noise noise(seed_ ^ 0xd2a98b26u);
    for (size_t step = 0; step < track.tokens.size(); ++step) {
      const size_t first = static_cast<size_t>(std::lround(StepTime(step) * kSampleRate));
      // A token may stack hits: "ks" plays kick and snare on one step.
      for (char hit : track.tokens[step]) {
        if (hit == '.' || hit == '-') continue;
        RenderHit(hit, first, noise);
      }
    }
  }

  void Add(size_t frame, double s, double pan) {
    if (frame >= frames_) return;
    s *= song_.drums.gain;
    // Linear pan scaled by 1.41: pan 0 gives about 0.705 per side.
    left_[frame] += s * (1.0 - pan) * 0.5 * 1.41;
    right_[frame] += s * (1.0 + pan) * 0.5 * 1.41;
    echo_send_[frame] += s * song_.drums.echo;
  }

  // Every hit ends on a short ramp, so a cut-off decay never clicks.
  static double HitEnvelope(double t, double length, double decay) {
    // 1.5 ms rise, exponential decay, then a 20 ms ramp that reaches zero at length.
    return std::min(1.0, t / 0.0015) * std::exp(-t / decay) * std::min(1.0, (length - t) / 0.02);
  }

  void RenderHit(char hit, size_t first, Noise& noise) {
    switch (hit) {
      case 'k':    // a round thump: a sine falling fast in pitch
      case 't': {  // a tom: the same, higher and longer
        const bool kick = hit == 'k';
        const double length = kick ? 0.3 : 0.35;
        double phase = 0.0;
        for (size_t i = 0; i < static_cast<size_t>(length * kSampleRate); ++i) {
          const double t = static_cast<double>(i) / kSampleRate;
          phase +=
              (kick ? Glide(130.0, 48.0, t / 0.09) : Glide(190.0, 120.0, t / 0.2)) / kSampleRate;
          const double env = HitEnvelope(t, length, kick ? 0.09 : 0.12);
          Add(first + i, std::sin(2.0 * kPi * phase) * env * (kick ? 1.0 : 0.7),
              kick ? 0.0 : -0.25);
        }
        break;
      }
      case 's': {  // a soft snare: a low tone and band-passed noise
        constexpr double kLength = 0.22;
        Filter band(FilterKind::kBand, 0.9);
        double phase = 0.0;
        for (size_t i = 0; i < static_cast<size_t>(kLength * kSampleRate); ++i) {
          const double t = static_cast<double>(i) / kSampleRate;
          phase += 185.0 / kSampleRate;
          const double tone = 0.45 * std::sin(2.0 * kPi * phase) * std::exp(-t / 0.04);
          const double rattle = 0.7 * band.Process(noise.Next(), 2200.0) * std::exp(-t / 0.06);
          // Decay 1e9 leaves only the rise and end ramp; tone and rattle carry their own decays.
          Add(first + i, (tone + rattle) * HitEnvelope(t, kLength, 1e9) * 0.8, -0.1);
        }
        break;
      }
      case 'h':    // closed hat: a tick of high noise
      case 'o': {  // open hat: the same, left ringing
        const double decay = hit == 'h' ? 0.025 : 0.12;
        // Five time constants, so about 0.7% remains when the end ramp closes.
        const double length = decay * 5.0;
        Filter high(FilterKind::kHigh, 0.8);
        for (size_t i = 0; i < static_cast<size_t>(length * kSampleRate); ++i) {
          const double t = static_cast<double>(i) / kSampleRate;
          const double n = high.Process(noise.Next(), 6500.0);
          Add(first + i, n * HitEnvelope(t, length, decay) * (hit == 'h' ? 0.2 : 0.14), 0.3);
        }
        break;
      }
      default:
        throw std::runtime_error(std::string("unknown drum hit: ") + hit);
    }
  }

  void ApplyEcho() {
    // echo_beats 0.75 at 120 bpm is 0.375 s, 8268 frames.
    const size_t delay = static_cast<size_t>(song_.echo_beats * 60.0 / song_.tempo * kSampleRate);
    if (delay == 0) return;
    Buffer echo(frames_, 0.0);
    Filter tone(FilterKind::kLow, 0.7);
    for (size_t i = delay; i < frames_; ++i) {
      // Each pass through the feedback is low-passed again, so later repeats get darker.
      echo[i] = tone.Process(echo_send_[i - delay] + song_.echo_feedback * echo[i - delay], 3000.0);
    }
    // The right side hears the echo a little later, which widens it.
    const size_t offset = delay / 3;
    for (size_t i = 0; i < frames_; ++i) {
      left_[i] += echo[i] * 0.8;
      if (i >= offset) right_[i] += echo[i - offset] * 0.8;
    }
  }

  StereoBuffer Finish() {
    size_t frames = frames_;
    if (song_.loop) {
      // Whatever rings past the end is heard over the start of the next pass.
      for (size_t i = body_frames_; i < frames_; ++i) {
        // Frame body_frames_ + n lands on frame n modulo the body length, so a release over the
        // loop point sounds at the start.
        left_[(i - body_frames_) % body_frames_] += left_[i];
        right_[(i - body_frames_) % body_frames_] += right_[i];
      }
      frames = body_frames_;
    } else {
      // A one-shot keeps tail seconds after the last step; the extra 4 s reserved in the
      // constructor are dropped.
      frames = body_frames_ + static_cast<size_t>(song_.tail * kSampleRate);
    }
    StereoBuffer out;
    out.samples.resize(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
      out.samples[2 * i] = left_[i];
      out.samples[2 * i + 1] = right_[i];
    }
    // Trimmed so loudness is measured over exactly the frames written out.
    left_.resize(frames);
    right_.resize(frames);
    const double loudness = IntegratedLoudness({&left_, &right_});
    // Silence measures about -120.7 LUFS; skipping it avoids a huge gain.
    if (loudness > -100.0) {
      Scale(out.samples, DecibelsToGain(kMusicLoudness + song_.level - loudness));
    }
    SoftLimit(out.samples, 0.6, 0.85);
    if (!song_.loop) {
      // Stereo frames: fade both channels alike.
      const size_t in = static_cast<size_t>(0.01 * kSampleRate);
      // 10 ms in is 220 frames; the fade-out lasts the tail, at most 1.5 s.
      const size_t out_frames = static_cast<size_t>(std::min(1.5, song_.tail) * kSampleRate);
      for (size_t i = 0; i < in && i < frames; ++i) {
        out.samples[2 * i] *= static_cast<double>(i) / in;
        out.samples[2 * i + 1] *= static_cast<double>(i) / in;
      }
      for (size_t i = 0; i < out_frames && i < frames; ++i) {
        const double g = static_cast<double>(i) / out_frames;
        out.samples[2 * (frames - 1 - i)] *= g;
        out.samples[2 * (frames - 1 - i) + 1] *= g;
      }
    }
    return out;
  }

  const Song& song_;
  uint32_t seed_;
  double step_;
  size_t body_frames_ = 0;
  size_t frames_ = 0;
  Buffer left_;
  Buffer right_;
  Buffer echo_send_;
};

}  // namespace

StereoBuffer RenderSong(const Song& song, uint32_t seed) {
  return SongRenderer(song, seed).Render();
}

}  // namespace brindlow::soundgen
