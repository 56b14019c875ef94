#pragma once

// The only ways in which a picture or an address from the network is put to use.

#include <filesystem>

#include "services/Basics.h"

namespace kukivo {

/// Null unless the file is a PNG or JPEG picture of a sensible size, which takes no longer to decode than such a one
/// should.
Picture downloadedPicture(const std::filesystem::path& file);
/// The same, but one that is larger than `room` is shrunk to fit, so that it cannot cover the game.
Picture downloadedPicture(const std::filesystem::path& file, Size room);
/// 1 for what fits already.
float scaleToFit(Size size, Size room);

/// Opens a web, mail or app-store address outside the game, and ignores any other.
void openOutside(const std::string& address);

}  // namespace kukivo
