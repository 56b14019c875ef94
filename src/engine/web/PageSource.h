#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/Geometry.h"

namespace engine {

/// Every typeface that a page names is shown in one of these two files.
struct PageFonts {
    std::filesystem::path regular;
    std::filesystem::path bold;
};

/// All that a page is laid out from.
struct PageSource {
    Size view;
    PageFonts fonts;
    std::string address;
    std::string html;
    /// Style sheets and pictures by address; empty for one that could not be fetched.
    std::map<std::string, std::string> resources;
};

}  // namespace engine
