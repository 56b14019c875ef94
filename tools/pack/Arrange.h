#pragma once

#include <filesystem>

namespace pack {

/// Rewrites a sheet so that its pictures stand side by side when it is opened in a browser or an editor.
void arrange(const std::filesystem::path& file);

}  // namespace pack
