// The preference text reader: any bytes read without harm, and whatever was
// read writes out as text that reads back as the same entries.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "engine/prefs/pref_store.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using brindlow::fuzz::LoadStore;
  const gam::prefs::PrefStore store =
      LoadStore(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream text;
  store.Save(text);
  FUZZ_CHECK(text);
  FUZZ_CHECK(LoadStore(text.str()) == store);
  return 0;
}
