#pragma once

#include <filesystem>
#include <string>

namespace engine {

// None of these throws: a file that cannot be reached is treated as one that is not there.

/// The file's bytes, or its first `most`; empty when it cannot be read.
std::string readFile(const std::filesystem::path& file, size_t most = SIZE_MAX);
/// Makes the folders on the way. The file appears under its name only when it is complete.
bool writeFile(const std::filesystem::path& file, std::string_view bytes);
bool fileExists(const std::filesystem::path& file);
size_t fileSize(const std::filesystem::path& file);
/// A folder goes with everything in it.
void removePath(const std::filesystem::path& path);

}  // namespace engine
