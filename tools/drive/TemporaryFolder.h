#pragma once

#include <cstdlib>
#include <stdexcept>

#include "engine/storage/Files.h"

namespace kukivo {

/// A new, empty folder that goes, with all that is in it, when this does.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "kukivo-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
        folder = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { engine::removePath(folder); }

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};

}  // namespace kukivo
