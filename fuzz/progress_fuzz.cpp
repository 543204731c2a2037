// The saved-run reader from any "suspend.lvl": no crash, only a valid run is
// taken, the write-back keeps what was read, and a run saved again reads back
// as it was.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz/fuzz_check.h"
#include "state/progress.h"

namespace {

using namespace brindlow;

bool Same(const Progress& a, const Progress& b) {
  return a.seed == b.seed && a.level == b.level && a.time == b.time && a.moves == b.moves &&
         a.bonks == b.bonks && a.waffles == b.waffles && a.breaks == b.breaks &&
         a.checksum == b.checksum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto file = fuzz::PrefFolder() / std::string(Progress::kProgressFile);
  fuzz::WriteFile(file, text);

  const std::optional<Progress> progress = Progress::FromStorage();
  FUZZ_CHECK(fuzz::LoadStore(fuzz::ReadFile(file)) == fuzz::LoadStore(text));
  if (!progress) return 0;
  FUZZ_CHECK(progress->seed != 0);
  FUZZ_CHECK(progress->level >= 1 && progress->level <= Progress::kLevelCount);
  FUZZ_CHECK(progress->checksum == progress->CalculateChecksum());

  progress->SaveToStorage();
  const std::optional<Progress> again = Progress::FromStorage();
  FUZZ_CHECK(again && Same(*again, *progress));
  return 0;
}
