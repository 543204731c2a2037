#pragma once

#include <string>
#include <vector>

#include "tools/soundgen/dsp.h"
#include "tools/soundgen/source_text.h"

namespace brindlow::soundgen {

// How one melodic voice of a song sounds.
struct Instrument {
  std::string name;
  Wave wave = Wave::kSquare;
  double duty = 0.5;
  double detune = 0.0;  // cents between two oscillators; 0 plays one
  double attack = 0.01;
  double decay = 0.2;  // seconds from the attack's peak down toward `sustain`
  double sustain = 0.6;
  double release = 0.08;
  double gate = 1.0;  // share of a note's written length that it is held
  double gain = 0.3;
  double pan = 0.0;  // -1 left .. 1 right
  double cutoff = 4000.0;
  double vibrato_rate = 0.0;
  double vibrato_depth = 0.0;  // semitones
  double vibrato_delay = 0.2;  // seconds into a note before the vibrato starts
  double echo = 0.0;           // share sent to the song's echo
};

struct DrumKit {
  double gain = 0.5;
  double echo = 0.0;
};

// A named block of bars: for each voice a row of step tokens. A row shorter
// than the section repeats to fill it. Tokens: a note ("C4"), a chord of
// notes joined by "+", "-" to hold the note before, "." for silence. Drum
// tokens are letters: k kick, s snare, h closed hat, o open hat, t tom.
struct Section {
  std::string name;
  std::vector<std::pair<std::string, std::vector<std::string>>> rows;
  size_t steps = 0;
};

// One entry of the play order: a section, moved up or down in semitones.
struct PlayEntry {
  size_t section = 0;
  int transpose = 0;
  std::vector<std::string> muted;  // voices left silent this time through
};

struct Song {
  double tempo = 120.0;    // beats per minute
  int steps_per_beat = 2;  // 2: each token is an eighth note
  int beats_per_bar = 4;
  double swing = 0.0;        // share of a step that every second step comes late
  bool loop = false;         // true: the end flows into the start
  double level = 0.0;        // dB against the house level for music
  double tail = 2.0;         // seconds rendered after the last step of a one-shot song
  double echo_beats = 0.75;  // echo delay
  double echo_feedback = 0.3;
  std::vector<Instrument> instruments;
  DrumKit drums;
  std::vector<Section> sections;
  std::vector<PlayEntry> order;

  double StepSeconds() const { return 60.0 / tempo / steps_per_beat; }
  size_t TotalSteps() const;
};

// Lines: "tempo", "steps", "swing", "loop yes|no", "level", "tail",
// "echo beats=.. feedback=..", "voice NAME key=value...", "drums key=value...",
// "meter BEATS", "section NAME" ... "end", and "play" lines with the order:
// "A", "B+2" (two semitones up), "A!lead" (without the lead voice), "A~1"
// (a varied repeat of A: its melody, the first voice, gets small changes;
// "A~2" is a different variation). Section
// rows are whole bars, split by "|", and a short row must repeat evenly.
Song ParseSong(const std::vector<SourceLine>& lines);

}  // namespace brindlow::soundgen
