// The options load from any "prefs.txt": no crash, volumes in range, the
// write-back keeps what was read, and saved options read back as they were
// while the file's other entries stay.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "state/options.h"

namespace {

using namespace brindlow;

constexpr std::string_view kKeys[] = {"controls",  "display", "timer",
                                      "indicator", "music",   "sounds"};

gam::prefs::PrefStore WithoutOptions(gam::prefs::PrefStore store) {
  for (std::string_view key : kKeys) store.erase(std::string(key));
  return store;
}

bool Same(const Options& a, const Options& b) {
  return a.controls.value_ == b.controls.value_ && a.display.value_ == b.display.value_ &&
         a.timer.value_ == b.timer.value_ && a.indicator.value_ == b.indicator.value_ &&
         a.music.value_ == b.music.value_ && a.sounds.value_ == b.sounds.value_;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto file = fuzz::PrefFolder() / "prefs.txt";
  fuzz::WriteFile(file, text);
  const gam::prefs::PrefStore read = fuzz::LoadStore(text);

  const Options options = Options::FromPreferences();
  FUZZ_CHECK(options.music.value_ >= 0 && options.music.value_ <= 10);
  FUZZ_CHECK(options.sounds.value_ >= 0 && options.sounds.value_ <= 10);
  FUZZ_CHECK(fuzz::LoadStore(fuzz::ReadFile(file)) == read);

  options.SavePreferences();
  FUZZ_CHECK(Same(Options::FromPreferences(), options));
  FUZZ_CHECK(WithoutOptions(fuzz::LoadStore(fuzz::ReadFile(file))) == WithoutOptions(read));
  return 0;
}
