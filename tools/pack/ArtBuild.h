#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pack {

/// Turns every sheet under `sources` into the packs and plain files under `assets`, side by side. What has not changed
/// since the fingerprints were taken is left alone. Returns one line for each thing that was made.
std::vector<std::string> buildArt(const std::filesystem::path& sources, const std::filesystem::path& assets,
                                  const std::filesystem::path& fingerprints);

}  // namespace pack
