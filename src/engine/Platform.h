#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/Geometry.h"

namespace engine {

struct Date {
    int year = 0;
    int month = 0;  ///< 1 to 12.
    int day = 0;
    bool operator==(const Date&) const = default;
};

Date localDate();

/// The folder "assets" beside the program or shared library that holds this code.
std::filesystem::path bundledAssets();

/// Told of what cannot be seen in a picture of the screen: "sound", "music", "message", "missing" and "quit".
using Witness = std::function<void(std::string_view kind, std::string_view what)>;

/// The outside world, as the host hands it to the engine.
struct Platform {
    std::filesystem::path assetFolder = bundledAssets();
    std::filesystem::path writableFolder;
    std::optional<uint32_t> seed;  ///< Taken from the system when not given.
    std::function<Date()> today = localDate;
    std::function<void(const std::string& address)> openAddress = [](const std::string&) {};
    /// When given, no window and no sound device are opened, and the screen has this size in pixels.
    std::optional<Size> headless;
    Witness witness = [](std::string_view, std::string_view) {};
};

}  // namespace engine
