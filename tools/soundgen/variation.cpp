#include "tools/soundgen/variation.h"

#include <algorithm>
#include <optional>
#include <set>

#include "tools/soundgen/note_name.h"

namespace brindlow::soundgen {

namespace {

// One note of a bar: where it starts, how many steps pass (held or resting)
// before the next note or the bar line, its pitch.
struct Event {
  size_t step;
  size_t room;
  int pitch;
};

uint32_t Mix(uint32_t a, uint32_t b) {
  uint32_t h = a * 0x9e3779b1u ^ (b + 0x7f4a7c15u + (a << 6) + (a >> 2));
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  return h;
}

std::optional<int> SingleNote(const std::string& token) {
  if (token.find('+') != std::string::npos) return std::nullopt;
  return ParseNoteName(token);
}

std::vector<Event> EventsOf(const std::vector<std::string>& tokens, size_t first, size_t end) {
  std::vector<Event> events;
  for (size_t i = first; i < end; ++i) {
    if (auto pitch = SingleNote(tokens[i])) {
      events.push_back({i, 1, *pitch});
    } else if (!events.empty() && events.back().step + events.back().room == i &&
               (tokens[i] == "-" || tokens[i] == ".")) {
      ++events.back().room;
    }
  }
  return events;
}

// The nearest pitch of the melody above (or below) `pitch`.
std::optional<int> Neighbour(const std::set<int>& scale, int pitch, bool up) {
  if (up) {
    auto it = scale.upper_bound(pitch);
    if (it != scale.end() && *it - pitch <= 4) return *it;
  } else {
    auto it = scale.lower_bound(pitch);
    if (it != scale.begin() && pitch - *std::prev(it) <= 4) return *std::prev(it);
  }
  return std::nullopt;
}

// Each change returns true when it found a place in the bar.
bool AddNeighbour(std::vector<std::string>& out, const std::vector<Event>& events,
                  const std::set<int>& scale, uint32_t hash) {
  std::vector<const Event*> held;
  for (const Event& e : events) {
    if (e.room >= 2) held.push_back(&e);
  }
  if (held.empty()) return false;
  const Event& e = *held[hash % held.size()];
  auto neighbour = Neighbour(scale, e.pitch, hash & 16);
  if (!neighbour) neighbour = Neighbour(scale, e.pitch, !(hash & 16));
  if (!neighbour) return false;
  const size_t at = e.step + std::max<size_t>(1, e.room / 2);
  out[at] = NoteNameOf(*neighbour);
  // A long note comes back to itself, so the phrase lands where it did.
  if (e.room >= 4 && at + 1 < e.step + e.room) out[at + 1] = NoteNameOf(e.pitch);
  return true;
}

bool AddPassingNote(std::vector<std::string>& out, const std::vector<Event>& events,
                    const std::set<int>& scale, uint32_t hash) {
  std::vector<std::pair<const Event*, int>> leaps;
  for (size_t i = 0; i + 1 < events.size(); ++i) {
    const Event& a = events[i];
    const Event& b = events[i + 1];
    if (a.room < 2 || a.step + a.room != b.step) continue;
    const int low = std::min(a.pitch, b.pitch), high = std::max(a.pitch, b.pitch);
    auto between = scale.upper_bound(low);
    if (between != scale.end() && *between < high) leaps.push_back({&b, *between});
  }
  if (leaps.empty()) return false;
  const auto& [next, pitch] = leaps[hash % leaps.size()];
  out[next->step - 1] = NoteNameOf(pitch);
  return true;
}

bool JumpOctave(std::vector<std::string>& out, const std::vector<Event>& events,
                const std::set<int>& scale, uint32_t hash) {
  if (events.empty()) return false;
  const Event& e = events[hash % events.size()];
  // Up while that stays within the tune's own range, otherwise down.
  const int pitch = e.pitch + 12 <= *scale.rbegin() + 5 ? e.pitch + 12 : e.pitch - 12;
  out[e.step] = NoteNameOf(pitch);
  return true;
}

}  // namespace

std::vector<std::string> VaryMelody(const std::vector<std::string>& tokens, size_t steps_per_bar,
                                    uint32_t variant) {
  std::vector<std::string> out = tokens;
  std::set<int> scale;
  for (const std::string& token : tokens) {
    if (auto pitch = SingleNote(token)) scale.insert(*pitch);
  }
  if (scale.empty() || steps_per_bar == 0) return out;
  using Change = bool (*)(std::vector<std::string>&, const std::vector<Event>&,
                          const std::set<int>&, uint32_t);
  constexpr Change kChanges[] = {AddNeighbour, AddPassingNote, JumpOctave};
  for (size_t first = 0; first < tokens.size(); first += steps_per_bar) {
    const size_t end = std::min(tokens.size(), first + steps_per_bar);
    const std::vector<Event> events = EventsOf(tokens, first, end);
    const uint32_t hash = Mix(variant, static_cast<uint32_t>(first / steps_per_bar));
    // The octave jump is the rarer, bolder change: tried first one bar in
    // four, otherwise only where neither gentler change fits.
    const bool bold = hash % 8 < 2;
    const size_t gentle = (hash >> 3) % 2;
    const size_t order[3] = {bold ? 2 : gentle, bold ? gentle : 1 - gentle, bold ? 1 - gentle : 2};
    for (size_t change : order) {
      if (kChanges[change](out, events, scale, hash >> 5)) break;
    }
  }
  return out;
}

}  // namespace brindlow::soundgen
