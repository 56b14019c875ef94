#pragma once

#include <span>

#include "pack/Bitmap.h"

namespace pack {

/// Draws the pictures into `base`.png and lists them in `base`.plist. Returns the size of the texture.
Box writeAtlas(std::span<const Picture> pictures, const std::filesystem::path& base);

}  // namespace pack
