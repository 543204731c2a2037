#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brindlow::soundgen {

// A varied repeat of a melody: in each bar one small change a player hears as
// the tune being played again, not copied. A held note gains a neighbour note,
// a leap gains a passing note, or a note jumps an octave. Every new note comes
// from the pitches the melody already uses, so a variation stays in its key.
// The same tokens and `variant` always give the same result; different
// variants change different notes. Chords, holds across bar lines and rests
// at the start of a bar are left alone.
std::vector<std::string> VaryMelody(const std::vector<std::string>& tokens, size_t steps_per_bar,
                                    uint32_t variant);

}  // namespace brindlow::soundgen
