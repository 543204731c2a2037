#include "engine/prefs/pref_store.h"

#include <charconv>
#include <cstdint>
#include <istream>
#include <iterator>
#include <limits>
#include <optional>
#include <ostream>

namespace gam::prefs {
namespace {

// Only space and tab count as blanks: a carriage return stays part of the
// line, so CR-LF files do not read.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimLeft(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

std::string_view TrimRight(std::string_view text) {
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsQuote(char c) { return c == '"' || c == '\''; }

// An optional minus sign and decimal digits only; the digits must fit in 32
// unsigned bits and the signed result in an int.
std::optional<int> ParseInt(std::string_view text) {
  bool negative = false;
  if (!text.empty() && text.front() == '-') {
    negative = true;
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  std::uint64_t magnitude = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
    if (magnitude > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  }
  const std::int64_t value =
      negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "0x" (lowercase x) and one or more hexadecimal digits of either case,
// below 2^64; leading zeros are free.
std::optional<unsigned long> ParseHex(std::string_view text) {
  if (text.size() < 3 || text[0] != '0' || text[1] != 'x') return std::nullopt;
  text.remove_prefix(2);
  unsigned long value = 0;
  for (char c : text) {
    const int digit = HexDigit(c);
    if (digit < 0) return std::nullopt;
    if (value > (std::numeric_limits<unsigned long>::max() >> 4)) return std::nullopt;
    value = (value << 4) | static_cast<unsigned long>(digit);
  }
  return value;
}

// The first rule that fits decides the type: bool, quoted string, int, hex.
std::optional<PrefValue> ParseValue(std::string_view text) {
  if (text == "true") return PrefValue(true);
  if (text == "false") return PrefValue(false);
  // A lone quote character is both the opening and the closing one.
  if (IsQuote(text.front()) && text.back() == text.front()) {
    if (text.size() == 1) return PrefValue(std::string());
    return PrefValue(std::string(text.substr(1, text.size() - 2)));
  }
  if (auto number = ParseInt(text)) return PrefValue(*number);
  if (auto number = ParseHex(text)) return PrefValue(*number);
  return std::nullopt;
}

// Writes characters as they are, so the text is the same whatever formatting
// (base, width, signs, case) the caller left on the stream.
void Write(std::ostream& out, std::string_view text) {
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

template <typename Number>
void WriteNumber(std::ostream& out, Number value, int base) {
  char digits[24];
  const auto end = std::to_chars(std::begin(digits), std::end(digits), value, base).ptr;
  Write(out, std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

struct ValueSerializer {
  std::ostream& out;

  void operator()(bool value) const { Write(out, value ? "true" : "false"); }
  void operator()(int value) const { WriteNumber(out, value, 10); }
  void operator()(const std::string& value) const {
    Write(out, "\"");
    Write(out, value);
    Write(out, "\"");
  }
  // Lowercase digits without leading zeros, as to_chars writes them.
  void operator()(unsigned long value) const {
    Write(out, "0x");
    WriteNumber(out, value, 16);
  }
};

}  // namespace

void PrefStore::Load(std::istream& in) {
  std::string line;
  while (std::getline(in, line)) {
    const std::string_view trimmed = TrimRight(TrimLeft(line));
    if (trimmed.empty()) continue;
    const std::size_t colon = trimmed.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string_view key = TrimRight(trimmed.substr(0, colon));
    if (key.empty()) continue;
    const std::string_view value_text = TrimLeft(trimmed.substr(colon + 1));
    if (value_text.empty()) continue;
    if (auto value = ParseValue(value_text)) {
      (*this)[std::string(key)] = std::move(*value);
    }
  }
}

void PrefStore::Save(std::ostream& out) const {
  for (const auto& [key, value] : *this) {
    Write(out, key);
    Write(out, ": ");
    std::visit(ValueSerializer{out}, value);
    Write(out, "\n");
  }
}

}  // namespace gam::prefs
