/*
 * Reads source files into SourceLines and parses their words, reporting every error as "file:line:
 * message". Settings splits key=value words into a map. Number, Range, Pair and Text each mark the
 * key they find as used, and CheckAllUsed must come after all the reads to reject keys that were
 * never read.
 */
#include "tools/soundgen/source_text.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace brindlow::soundgen {

std::vector<SourceLine> ReadSourceLines(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::vector<SourceLine> lines;
  std::string text;
  // Every physical line is counted, blank and comment lines included, so errors name the real line
  // in the file.
  int number = 0;
  while (std::getline(in, text)) {
    ++number;
    // A comment starts at a "#" that begins a word; inside a word it is a
    // sharp ("C#4").
    for (size_t i = 0; i < text.size(); ++i) {
      // In "C#4 # tail" the first "#" follows a letter and stays, and the second follows a space
      // and cuts the rest.
      if (text[i] == '#' && (i == 0 || text[i - 1] == ' ' || text[i - 1] == '\t')) {
        text.erase(i);
        break;
      }
    }
    std::istringstream words(text);
    SourceLine line{path.string(), number, {}};
    for (std::string word; words >> word;) line.words.push_back(word);
    if (!line.words.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

void Fail(const SourceLine& line, const std::string& message) {
  throw std::runtime_error(line.file + ":" + std::to_string(line.number) + ": " + message);
}

double ParseNumber(const SourceLine& line, const std::string& text) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // With empty text, strtod leaves end at the terminator, so the explicit empty check is what
  // rejects it. Trailing junk such as "1.5x" fails the end check.
  if (text.empty() || *end != '\0') Fail(line, "not a number: " + text);
  return value;
}

// line_ is a reference, so the SourceLine must outlive this Settings.
Settings::Settings(const SourceLine& line, size_t first) : line_(line) {
  for (size_t i = first; i < line.words.size(); ++i) {
    const std::string& word = line.words[i];
    const size_t equals = word.find('=');
    // "=5" is rejected, but "key=" is kept with an empty value that Number later fails on and Text
    // returns as is.
    if (equals == std::string::npos || equals == 0) Fail(line, "expected key=value: " + word);
    const std::string key = word.substr(0, equals);
    if (values_.count(key)) Fail(line, "repeated key: " + key);
    values_[key] = word.substr(equals + 1);
    used_[key] = false;
  }
}

double Settings::Number(const std::string& key, double fallback) {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  // The key is marked used before parsing, so a bad value fails as "not a number" rather than as
  // an unknown key.
  used_[key] = true;
  return ParseNumber(line_, it->second);
}

std::pair<double, double> Settings::Range(const std::string& key, double fallback) {
  auto it = values_.find(key);
  if (it == values_.end()) return {fallback, fallback};
  used_[key] = true;
  const std::string& text = it->second;
  const size_t colon = text.find(':');
  if (colon == std::string::npos) {
    const double value = ParseNumber(line_, text);
    return {value, value};
  }
  return {ParseNumber(line_, text.substr(0, colon)), ParseNumber(line_, text.substr(colon + 1))};
}

std::pair<double, double> Settings::Pair(const std::string& key, double first, double second) {
  auto it = values_.find(key);
  if (it == values_.end()) return {first, second};
  used_[key] = true;
  const std::string& text = it->second;
  const size_t comma = text.find(',');
  // A single value always pairs with 0, not with the `second` fallback: "vibrato=6" gives {6, 0}.
  if (comma == std::string::npos) return {ParseNumber(line_, text), 0.0};
  return {ParseNumber(line_, text.substr(0, comma)), ParseNumber(line_, text.substr(comma + 1))};
}

std::string Settings::Text(const std::string& key, const std::string& fallback) {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  used_[key] = true;
  return it->second;
}

void Settings::CheckAllUsed() const {
  // std::map iterates in key order, so the alphabetically first unread key is the one reported.
  for (const auto& [key, used] : used_) {
    if (!used) Fail(line_, "unknown key: " + key);
  }
}

}  // namespace brindlow::soundgen
