/*
 * Turns tokenised source lines into a Song. Lines outside a section set song-wide values, declare
 * voices or the drum kit, open a section, or add to the play order; lines between "section" and
 * "end" are rows for one voice. Voices, steps and meter are read as each later line is parsed, so
 * they must come before the sections and play lines that use them. Play entries refer to sections
 * by index, and a varied repeat is built and appended the first time it is named.
 */
#include "tools/soundgen/song.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "tools/soundgen/variation.h"

namespace brindlow::soundgen {

namespace {

Instrument ParseInstrument(const SourceLine& line) {
  if (line.words.size() < 2) Fail(line, "a voice needs a name");
  Instrument in;
  in.name = line.words[1];
  Settings s(line, 2);
  // Wave defaults to square; vibrato is a rate and depth pair, both 0 when absent.
  if (!ParseWave(s.Text("wave", "square"), &in.wave)) Fail(line, "unknown wave");
  in.duty = s.Number("duty", in.duty);
  in.detune = s.Number("detune", in.detune);
  in.attack = s.Number("attack", in.attack);
  in.decay = s.Number("decay", in.decay);
  in.sustain = s.Number("sustain", in.sustain);
  in.release = s.Number("release", in.release);
  in.gate = s.Number("gate", in.gate);
  in.gain = s.Number("gain", in.gain);
  in.pan = s.Number("pan", in.pan);
  in.cutoff = s.Number("cutoff", in.cutoff);
  std::tie(in.vibrato_rate, in.vibrato_depth) = s.Pair("vibrato", 0.0, 0.0);
  in.vibrato_delay = s.Number("vibrato_delay", in.vibrato_delay);
  in.echo = s.Number("echo", in.echo);
  s.CheckAllUsed();
  return in;
}

bool KnownVoice(const Song& song, const std::string& name) {
  // drums is always a valid row name, with or without a drums line.
  if (name == "drums") return true;
  return std::any_of(song.instruments.begin(), song.instruments.end(),
                     [&](const Instrument& in) { return in.name == name; });
}

PlayEntry ParsePlayEntry(Song& song, const SourceLine& line, std::string word) {
  PlayEntry entry;
  // Strips "!voice" suffixes from the right: "B+2!lead!bass" mutes bass, then lead, leaving "B+2".
  for (size_t bang = word.rfind('!'); bang != std::string::npos; bang = word.rfind('!')) {
    const std::string voice = word.substr(bang + 1);
    if (!KnownVoice(song, voice)) Fail(line, "no voice named " + voice);
    entry.muted.push_back(voice);
    word.erase(bang);
  }
  // The first + or - starts the transpose, so "B+2" is section B two semitones up.
  const size_t sign = word.find_first_of("+-");
  const std::string name = word.substr(0, sign);
  if (sign != std::string::npos) {
    entry.transpose = static_cast<int>(ParseNumber(line, word.substr(sign)));
  }
  auto find = [&](const std::string& wanted) {
    return std::find_if(song.sections.begin(), song.sections.end(),
                        [&](const Section& s) { return s.name == wanted; });
  };
  auto it = find(name);
  if (it == song.sections.end()) {
    // "A~2": the second varied repeat of section A, made once and reused.
    const size_t tilde = name.find('~');
    if (tilde == std::string::npos) Fail(line, "no section named " + name);
    auto plain = find(name.substr(0, tilde));
    if (plain == song.sections.end()) Fail(line, "no section named " + name.substr(0, tilde));
    const double variant = ParseNumber(line, name.substr(tilde + 1));
    if (variant < 1 || variant != static_cast<int>(variant)) Fail(line, "a variant is 1, 2, ...");
    if (song.instruments.empty()) Fail(line, "a varied repeat needs a melody voice");
    // A copy of the plain section under the full name, so a later "A~2" finds it by name and
    // reuses it.
    Section varied = *plain;
    varied.name = name;
    // The first declared voice is the melody; only its row is changed, with the bar length and the
    // variant number passed on.
    const std::string& melody = song.instruments.front().name;
    for (auto& [voice, tokens] : varied.rows) {
      if (voice == melody) {
        tokens = VaryMelody(tokens, static_cast<size_t>(song.steps_per_beat * song.beats_per_bar),
                            static_cast<uint32_t>(variant));
      }
    }
    song.sections.push_back(varied);
    // Sections are kept by index because this push_back can move them.
    it = song.sections.end() - 1;
  }
  entry.section = static_cast<size_t>(it - song.sections.begin());
  return entry;
}

}  // namespace

size_t Song::TotalSteps() const {
  size_t total = 0;
  // A section played twice is counted twice.
  for (const PlayEntry& entry : order) total += sections[entry.section].steps;
  return total;
}

Song ParseSong(const std::vector<SourceLine>& lines) {
  Song song;
  // Points into song.sections; no section is appended while it is set, because every line inside a
  // block is treated as a row or as end.
  Section* open = nullptr;
  for (const SourceLine& line : lines) {
    const std::string& keyword = line.words[0];
    if (open) {
      if (keyword == "end") {
        for (const auto& [voice, tokens] : open->rows) {
          // steps is the longest row; with rows of 16 and 8 the section has 16 steps and the
          // 8-step row plays twice.
          open->steps = std::max(open->steps, tokens.size());
        }
        if (open->steps == 0) Fail(line, "empty section " + open->name);
        for (const auto& [voice, tokens] : open->rows) {
          // A 12-step row in that 16-step section fails here.
          if (open->steps % tokens.size() != 0) {
            Fail(line, voice + " does not repeat evenly in section " + open->name);
          }
        }
        open = nullptr;
        continue;
      }
      if (!KnownVoice(song, keyword)) Fail(line, "no voice named " + keyword);
      // Several rows for one voice join up, so a long part can span lines.
      auto row = std::find_if(open->rows.begin(), open->rows.end(),
                              [&](const auto& r) { return r.first == keyword; });
      if (row == open->rows.end()) {
        open->rows.push_back({keyword, {}});
        row = open->rows.end() - 1;
      }
      // Counting steps per bar catches a missing or doubled token at once.
      const size_t bar = static_cast<size_t>(song.steps_per_beat * song.beats_per_bar);
      size_t in_bar = 0;
      for (size_t i = 1; i <= line.words.size(); ++i) {
        if (i == line.words.size() || line.words[i] == "|") {
          // Each run of tokens between bars, or between a bar and either end of the line, must be
          // exactly one bar; empty runs from doubled or trailing bars pass.
          if (in_bar != 0 && in_bar != bar) {
            Fail(line, "a bar of " + std::to_string(in_bar) + " steps, not " + std::to_string(bar));
          }
          in_bar = 0;
          continue;
        }
        row->second.push_back(line.words[i]);
        ++in_bar;
      }
      continue;
    }
    // Single-value keywords with the wrong word count fall through to the unknown-line error.
    const bool one_value = line.words.size() == 2;
    if (keyword == "tempo" && one_value) {
      song.tempo = ParseNumber(line, line.words[1]);
    } else if (keyword == "steps" && one_value) {
      song.steps_per_beat = static_cast<int>(ParseNumber(line, line.words[1]));
    } else if (keyword == "meter" && one_value) {
      song.beats_per_bar = static_cast<int>(ParseNumber(line, line.words[1]));
    } else if (keyword == "swing" && one_value) {
      song.swing = ParseNumber(line, line.words[1]);
    } else if (keyword == "level" && one_value) {
      song.level = ParseNumber(line, line.words[1]);
    } else if (keyword == "tail" && one_value) {
      song.tail = ParseNumber(line, line.words[1]);
    } else if (keyword == "loop" && one_value) {
      if (line.words[1] != "yes" && line.words[1] != "no") Fail(line, "loop is yes or no");
      song.loop = line.words[1] == "yes";
    } else if (keyword == "echo") {
      Settings s(line, 1);
      song.echo_beats = s.Number("beats", song.echo_beats);
      song.echo_feedback = s.Number("feedback", song.echo_feedback);
      s.CheckAllUsed();
    } else if (keyword == "voice") {
      song.instruments.push_back(ParseInstrument(line));
    } else if (keyword == "drums") {
      Settings s(line, 1);
      song.drums.gain = s.Number("gain", song.drums.gain);
      song.drums.echo = s.Number("echo", song.drums.echo);
      s.CheckAllUsed();
    } else if (keyword == "section" && one_value) {
      // steps stays 0 until end computes it.
      song.sections.push_back(Section{line.words[1], {}, 0});
      open = &song.sections.back();
    } else if (keyword == "play") {
      for (size_t i = 1; i < line.words.size(); ++i) {
        song.order.push_back(ParsePlayEntry(song, line, line.words[i]));
      }
    } else {
      Fail(line, "unknown line: " + keyword);
    }
  }
  if (open) throw std::runtime_error("section " + open->name + " has no end");
  if (song.order.empty()) throw std::runtime_error("a song needs a play order");
  // Both are divisors in StepSeconds.
  if (song.tempo <= 0.0 || song.steps_per_beat <= 0) throw std::runtime_error("bad tempo");
  return song;
}

}  // namespace brindlow::soundgen
