#include "engine/prefs/file_trouble.h"

#include <cstdio>
#include <cstring>
#include <set>
#include <string>

namespace gam::prefs::internal {
namespace {

// The files already told of in this session. The game touches its files from
// the main thread only.
std::set<std::string>& ToldFiles() {
  static std::set<std::string> told;
  return told;
}

}  // namespace

void ReportFileTrouble(const std::filesystem::path& file, std::string_view action,
                       std::string_view reason) {
  if (!ToldFiles().insert(file.string()).second) return;
  std::fprintf(stderr, "Unable to %.*s %s: %.*s\n", static_cast<int>(action.size()), action.data(),
               file.c_str(), static_cast<int>(reason.size()), reason.data());
}

void ReportFileTrouble(const std::filesystem::path& file, std::string_view action, int error) {
  ReportFileTrouble(file, action, std::strerror(error));
}

}  // namespace gam::prefs::internal
