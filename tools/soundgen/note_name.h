#pragma once

#include <optional>
#include <string>

namespace brindlow::soundgen {

// "C4", "F#3", "Bb5" to a MIDI note number (C4 = 60); empty for anything else.
std::optional<int> ParseNoteName(const std::string& text);

// A MIDI note number back to a name, sharps for black keys ("F#4").
std::string NoteNameOf(int midi_note);

// Equal temperament with A4 = 440 Hz.
double NoteFrequency(double midi_note);

}  // namespace brindlow::soundgen
