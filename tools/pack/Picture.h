#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace pack {

/// One named picture of a source sheet, ready to be drawn on its own.
struct Picture {
    std::string name;  ///< The frame name, or for a plain file its path in the asset folder.
    std::string pack;  ///< Empty for a plain file.
    std::filesystem::path source;
    double width = 0;  ///< In design units.
    double height = 0;
    double scale = 1;  ///< Pixels per design unit.
    std::string svg;   ///< A document that refers to nothing outside itself.
};

/// A fault in a source file; the message names the file.
class ArtError : public std::runtime_error {
public:
    ArtError(const std::filesystem::path& file, const std::string& what)
        : std::runtime_error(file.string() + ": " + what) {}
};

}  // namespace pack
