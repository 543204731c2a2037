#pragma once

#include <vector>

#include "tools/imagegen/image.h"
#include "tools/imagegen/sheets.h"

namespace imagegen {

// Every sheet at twice its size, packed in rows over a grey checkerboard so
// transparent parts show as such.
Image ContactSheet(const std::vector<Sheet>& sheets);

}  // namespace imagegen
