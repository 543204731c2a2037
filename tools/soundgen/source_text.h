#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace brindlow::soundgen {

// One meaningful line of a source file: comments (from a word that starts
// with "#" to the end) and blank lines are gone, the rest is split at white space.
struct SourceLine {
  std::string file;
  int number = 0;
  std::vector<std::string> words;
};

// Reads a whole source file; throws std::runtime_error when it cannot be read.
std::vector<SourceLine> ReadSourceLines(const std::filesystem::path& path);

// Throws std::runtime_error with "file:line: message".
[[noreturn]] void Fail(const SourceLine& line, const std::string& message);

// Parses a number or fails on the line.
double ParseNumber(const SourceLine& line, const std::string& text);

// The "key=value" words of a line from index `first` on. Every key must be
// read by the caller: a key left unread is a typo and fails `CheckAllUsed`.
class Settings {
 public:
  Settings(const SourceLine& line, size_t first);

  double Number(const std::string& key, double fallback);
  // "a:b" gives {a, b}; a single value gives {a, a}.
  std::pair<double, double> Range(const std::string& key, double fallback);
  // "a,b" gives {a, b}; a single value gives {a, 0}.
  std::pair<double, double> Pair(const std::string& key, double first, double second);
  std::string Text(const std::string& key, const std::string& fallback);
  void CheckAllUsed() const;

 private:
  const SourceLine& line_;
  std::map<std::string, std::string> values_;
  std::map<std::string, bool> used_;
};

}  // namespace brindlow::soundgen
