#ifndef ENGINE_PREFS_FILE_TROUBLE_H_
#define ENGINE_PREFS_FILE_TROUBLE_H_

#include <filesystem>
#include <string_view>

namespace gam::prefs::internal {

// Tells whoever reads the game's output that a preference file could not be
// saved, deleted or moved aside ("Unable to save <file>: <reason>"). Only a
// file's first trouble in a session is told: a full disk would otherwise
// repeat the line at every save.
void ReportFileTrouble(const std::filesystem::path& file, std::string_view action,
                       std::string_view reason);
void ReportFileTrouble(const std::filesystem::path& file, std::string_view action, int error);

}  // namespace gam::prefs::internal

#endif  // ENGINE_PREFS_FILE_TROUBLE_H_
