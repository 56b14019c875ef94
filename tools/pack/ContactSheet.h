#pragma once

#include <vector>

#include "pack/Bitmap.h"

namespace pack {

/// The pictures side by side, `zoom` pixels to the design unit, each on a grey card of its own size, with its name.
Bitmap contactSheet(std::vector<Picture> pictures, double zoom);

}  // namespace pack
