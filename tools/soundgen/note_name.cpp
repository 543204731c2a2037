/*
 * Converts between note names, MIDI note numbers and equal-tempered frequencies.
 */
#include "tools/soundgen/note_name.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace brindlow::soundgen {

std::optional<int> ParseNoteName(const std::string& text) {
  static constexpr int kLetterSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (text.size() < 2 || text[0] < 'A' || text[0] > 'G') return std::nullopt;
  int semitone = kLetterSemitones[text[0] - 'A'];
  size_t i = 1;
  if (text[i] == '#') {
    ++semitone;
    ++i;
  } else if (text[i] == 'b') {
    --semitone;
    ++i;
  }
  // Exactly one octave digit 0..8 must follow the optional accidental.
  if (i + 1 != text.size() || text[i] < '0' || text[i] > '8') return std::nullopt;
  const int octave = text[i] - '0';
  // "C4": C is 0 semitones in octave 4, so (4+1)*12+0 = 60; "Cb4" gives 59.
  return (octave + 1) * 12 + semitone;
}

std::string NoteNameOf(int midi_note) {
  static constexpr const char* kNames[] = {"C",  "C#", "D",  "D#", "E",  "F",
                                           "F#", "G",  "G#", "A",  "A#", "B"};
  return kNames[midi_note % 12] + std::to_string(midi_note / 12 - 1);
}

// A4 (69) is 440 Hz; each semitone multiplies by 2^(1/12).
double NoteFrequency(double midi_note) { return 440.0 * std::pow(2.0, (midi_note - 69.0) / 12.0); }

}  // namespace brindlow::soundgen
